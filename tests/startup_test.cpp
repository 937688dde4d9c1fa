/*
 * Checks two things about start-up. Installing the German toolkit translation must change the
 * labels of a scroll bar's context menu. Each program binary, run as a child process with a chosen
 * DISPLAY and chosen arguments, must end with the expected exit code and print the expected German
 * text, with the cases coming from the _data function.
 */
#include "desktop/Startup.hpp"

#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>

// How both programs start: with the toolkit's texts in German, and with a
// plain message of what failed instead of an abort when they cannot start.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void scrollBarMenuSpeaksGerman()
    {
        // Fails at once if the German texts cannot be installed, so the menu checks below never
        // run against English texts.
        QVERIFY(desktop::installToolkitGerman());
        QScrollBar bar(Qt::Horizontal);
        bar.resize(200, 20);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QStringList texts;
        // The scroll bar's menu runs its own event loop while it is open, so this zero-delay timer
        // fires while the menu is shown: it copies the action texts and closes the menu, which
        // lets sendEvent below return.
        QTimer::singleShot(0, this, [&texts] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu != nullptr) {
                for (const QAction* action : menu->actions()) {
                    texts << action->text();
                }
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, {50, 10}, bar.mapToGlobal(QPoint(50, 10)));
        QApplication::sendEvent(&bar, &event);
        // Separators have empty texts; dropping them leaves only labelled entries.
        texts.removeAll(QString());
        QVERIFY(!texts.isEmpty());
        // On failure the message lists every text found, joined by '|'.
        QVERIFY2(!texts.contains(QStringLiteral("Scroll here")), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(QStringLiteral("Hierher scrollen")), qPrintable(texts.join(u'|')));
    }

    void theProgramsSayWhatTheyCannotDo_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QStringList>("notSaid");
        // The toolkit's own lines are English ("Reinstalling the application
        // may fix this problem"): only the program's German is said.
        for (const auto& [name, path] : {std::pair{"kettlab", KETTLAB_PATH}, {"paarlab", PAARLAB_PATH}}) {
            // ":987" names a display with no server behind it, and the next row leaves DISPLAY
            // empty. Both must exit with 1 and point to xvfb-run, with neither "Plattform" nor the
            // toolkit's English "application" line in the output.
            QTest::addRow("%s, no display", name)
                << path << QStringList() << ":987" << 1 << "xvfb-run" << QStringList{"Plattform", "application"};
            QTest::addRow("%s, no DISPLAY", name)
                << path << QStringList() << "" << 1 << "xvfb-run" << QStringList{"Plattform", "application"};
            QTest::addRow("%s, unknown platform", name)
                << path << QStringList{"-platform", "nonexistent"} << ":987" << 1
                << "Die Plattform „nonexistent“ gibt es nicht" << QStringList{"Anzeige", "application"};
            // Needs no display: it must print the program name and 1.0.0 on a line and exit with
            // 0.
            QTest::addRow("%s, version", name)
                << path << QStringList{"--version"} << "" << 0 << QString::fromLatin1(name) + " 1.0.0\n"
                << QStringList{"Anzeige"};
            QTest::addRow("%s, unknown option", name) << path << QStringList{"--versio"} << "" << 2
                                                      << "unbekannte Option „--versio“" << QStringList{"Anzeige"};
        }
    }

    void theProgramsSayWhatTheyCannotDo()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, display);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QFETCH(QStringList, notSaid);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removing these keeps the runner's own platform settings from overriding the DISPLAY each
        // row sets.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("DISPLAY"), display);
        process.setProcessEnvironment(env);
        // Merged so that messages written to standard error are read as well.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(20000));
        // NormalExit rules out an abort or crash; only the exit code may signal the failure.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        const QString told = QString::fromUtf8(process.readAll());
        const bool saysNothingElse = std::none_of(notSaid.begin(), notSaid.end(), [&told](const QString& text) {
            return told.contains(text);
        });
        QVERIFY2(told.contains(said) && saysNothingElse, qPrintable(told));
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
