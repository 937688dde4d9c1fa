/*
 * Drives the KETTLAB window through the FormDriver `Active` wrapper, and calls the desktop export
 * functions directly, to test picture and text export. Ctrl+C must put the surface's image on the
 * clipboard. Ctrl+S must open a named save dialog whose failure shows a German message box. The
 * dialog must remember its last folder without changing `startFolder` for documents. Saves must
 * read back equal, and a failed save must leave no file behind. `Drawn` supplies a surface with
 * dots for the save tests, and `samePixels` compares images whatever their stored format.
 */
#include "desktop/kettlab/Form1.hpp"

#include "FormDriver.hpp"
#include "SurfacePixels.hpp"
#include "desktop/DrawingSurface.hpp"
#include "desktop/PictureExport.hpp"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

using ActiveForm = formDriver::Active<chain::Form1>;

// A surface with something on it besides the background.
struct Drawn {
    desktop::DrawingSurface picture;
    Drawn()
    {
        picture.resize(200, 100);
        picture.setBackColor(surfacePixels::light);
        // The dots' y values, from `x % 5 - 2`, run from -2 to 2: x = 7 gives 0 and x = 14 gives
        // 2. So the 15 dots for x = 0, 7, …, 98 do not lie on one line.
        picture.setScale({0, -3, 100, 6});
        picture.setDrawWidth(4);
        for (int x = 0; x < 100; x += 7) {
            picture.PSet(static_cast<float>(x), static_cast<float>(x % 5 - 2), surfacePixels::black);
        }
    }
};

bool samePixels(const QImage& a, const QImage& b)
{
    // QImage's `==` also requires equal formats, so both sides are brought to RGB32 first. An
    // image read from the clipboard or a PNG may come back in another format with the same
    // colours.
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void ctrlCCopiesTheSurfaceAtItsResolution()
    {
        ActiveForm w;
        QTRY_VERIFY(w.form.model().t > 1); // dots off the rest line
        // Halting with F5 stops the picture changing between the copy and the comparison below.
        w.get("Command11")->setFocus();
        QTest::keyClick(&w.form, Qt::Key_F5);
        QTRY_VERIFY(!w.form.isRunning());
        QTest::keyClick(&w.form, Qt::Key_C, Qt::ControlModifier);
        const auto* picture = w.picture();
        const QImage copied = QApplication::clipboard()->image();
        // Comparing sizes first makes a scaled copy fail with a plain size mismatch before the
        // pixel check.
        QCOMPARE(copied.size(), picture->image().size());
        QVERIFY(samePixels(copied, picture->image()));
    }

    void ctrlSOffersANamedFileAndReportsAFailureInGerman()
    {
        ActiveForm w;
        QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier);
        auto* dialog = w.form.findChild<QFileDialog*>();
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Bild speichern"));
        // `value(0)` gives an empty string when nothing is selected, and QVERIFY2 then prints the
        // offered name with the failure.
        const QString offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        QVERIFY2(offered.startsWith(QStringLiteral("KETTLAB ") + QDate::currentDate().toString(Qt::ISODate)),
            qPrintable(offered));
        QVERIFY(w.form.isRunning()); // the dialog does not stop the run

        QTemporaryDir dir;
        dialog->selectFile(dir.path()); // a folder, not a file
        // Emitting `fileSelected` by hand starts the save for a folder path without the dialog's
        // own checks, so the save itself must fail and report it.
        emit dialog->fileSelected(dir.path());
        auto* message = w.form.findChild<QMessageBox*>();
        QVERIFY(message != nullptr);
        QVERIFY(message->text().startsWith(QStringLiteral("Das Bild konnte nicht unter")));
        QVERIFY(message->isVisible());
    }

    void saveDialogsStartInTheUsersFolderThenInTheLastOneUsed()
    {
        const auto usersFolder = [](QStandardPaths::StandardLocation kind) {
            const QString folder = QStandardPaths::writableLocation(kind);
            // Falls back to the home folder when the standard location does not exist as a
            // directory.
            return QFileInfo(folder).isDir() ? folder : QDir::homePath();
        };
        const QStandardPaths::StandardLocation documents = QStandardPaths::DocumentsLocation;
        // No CSV dialog was used in this process.
        QCOMPARE(desktop::startFolder(documents), usersFolder(documents));
        ActiveForm w;
        QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier);
        auto* dialog = w.form.findChild<QFileDialog*>();
        QTemporaryDir dir;
        emit dialog->fileSelected(dir.filePath(QStringLiteral("Welle.png")));
        dialog->close();
        QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier);
        // The first dialog was only closed, not deleted, so both dialogs are found; the last one
        // is the newer.
        const auto dialogs = w.form.findChildren<QFileDialog*>();
        QCOMPARE(QFileInfo(dialogs.last()->selectedFiles().value(0)).absolutePath(), dir.path());
        // Saving a picture elsewhere leaves the folder that `startFolder` gives for documents
        // unchanged.
        QCOMPARE(desktop::startFolder(documents), usersFolder(documents));
    }

    void aSavedPictureReadsBackEqual()
    {
        Drawn d;
        QTemporaryDir dir;
        const QString path = dir.filePath(
            desktop::proposedPictureName(QStringLiteral("PAARLAB"), QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53))));
        // The time 09:26:53 becomes "09-26-53" in the name, and ".png" is appended.
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("PAARLAB 2026-03-14 09-26-53.png"));
        // An empty string from `savePicture` means success.
        QCOMPARE(desktop::savePicture(d.picture.image(), path), QString());
        QVERIFY(samePixels(QImage(path, "png"), d.picture.image()));
        // Only the named file exists afterwards, so no side or temporary file is left.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});

        const std::string csv = "t in ZE;Masse 10\r\n0,5000;-0,012000\r\n";
        QFile text(dir.filePath(QStringLiteral("Messwerte.csv")));
        QCOMPARE(desktop::saveText(csv, text.fileName()), QString());
        QVERIFY(text.open(QIODevice::ReadOnly));
        // The bytes read back equal the string, so the CRLF line ends pass through unchanged.
        QCOMPARE(text.readAll().toStdString(), csv);
    }

    void aFailedSaveSaysWhyAndLeavesNoFile_data()
    {
        QTest::addColumn<QString>("where");
        // Tests run as root, whom folder permissions do not stop; these
        // places refuse a new file to everyone.
        QTest::newRow("parent is a file") << QStringLiteral("file/bild.png");
        QTest::newRow("path is a folder") << QStringLiteral("folder");
        QTest::newRow("read-only /proc") << QStringLiteral("/proc/wellenlabor-bild.png");
    }
    void aFailedSaveSaysWhyAndLeavesNoFile()
    {
        QFETCH(QString, where);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        // For the absolute /proc row, `QDir::filePath` returns that path as it is, ignoring the
        // temporary folder.
        const QString path = QDir(dir.path()).filePath(where);
        Drawn d;
        // A deep copy, so the final check shows that the failed save did not alter the surface's
        // image.
        const QImage before = d.picture.image().copy();

        const QString error = desktop::savePicture(d.picture.image(), path);
        QVERIFY(error.startsWith(QStringLiteral("Das Bild konnte nicht unter")));
        QVERIFY2(error.contains(QStringLiteral(" gespeichert werden. ")), qPrintable(error));
        QVERIFY(desktop::saveText("t in ZE\r\n", path).startsWith(QStringLiteral("Die Datei konnte nicht unter")));
        // After both failures the folder still holds only the two prepared entries.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("file"), QStringLiteral("folder")}));
        QCOMPARE(QDir(dir.filePath(QStringLiteral("folder"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList());
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/wellenlabor-bild.png")));
        // The prepared file is still empty, so the "parent is a file" case did not write into it.
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("file"))).size(), 0);
        QCOMPARE(d.picture.image(), before);
    }
};

QTEST_MAIN(ExportTest)
#include "export_test.moc"
