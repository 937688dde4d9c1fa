/*
 * Saves the drawing surface's picture, or a text file from the core, through save dialogs that do
 * not block, and reports a failed save in a German message box. Each dialog is created per request
 * and deleted when it closes. When the user picks a file, its folder is recorded in a static map
 * keyed by the kind of standard location, and startFolder consults that map the next time.
 * savePicture and saveText write through QSaveFile, so a file is replaced only once it has been
 * written in full. They return an empty string on success, otherwise a German sentence built from
 * the file error.
 */
#include "PictureExport.hpp"

#include "DrawingSurface.hpp"

#include "core/PictureName.hpp"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

#include <map>

namespace desktop {

namespace {

// Open and permission errors share one sentence, and write and resource errors share another.
// Every other error gets the generic sentence.
QString reason(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return QStringLiteral("Dort darf keine Datei angelegt werden, oder der Ordner fehlt.");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return QStringLiteral("Die Datei konnte nicht ganz geschrieben werden; vielleicht ist der Datenträger voll.");
    default:
        return QStringLiteral("Die Datei konnte nicht fertig angelegt werden.");
    }
}

QString failure(const QString& path, const QString& why, const QString& what = QStringLiteral("Das Bild"))
{
    // QString::arg with three strings fills %1, %2 and %3 in order. For example, failure(p,
    // reason(QFileDevice::WriteError)) reads "Das Bild konnte nicht unter „p“ gespeichert werden."
    // followed by the disk-full sentence.
    return QStringLiteral("%3 konnte nicht unter „%1“ gespeichert werden. %2")
        .arg(QDir::toNativeSeparators(path), why, what);
}

void warn(QWidget* window, const QString& title, const QString& error)
{
    // The box is window-modal through open(), so the caller returns at once and the run goes on;
    // WA_DeleteOnClose frees it.
    auto* message = new QMessageBox(QMessageBox::Warning, title, error, QMessageBox::Ok, window);
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
}

QString localTimeName(const std::string& stem, const char* extension)
{
    // The local clock at the moment of the request; core::timedFileName decides how stem, time and
    // extension form the name.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate day = now.date();
    const QTime clock = now.time();
    return QString::fromStdString(core::timedFileName(
        stem, {day.year(), day.month(), day.day(), clock.hour(), clock.minute(), clock.second()}, extension));
}

// The folder a save dialog of this kind last saved in while the program runs.
QString& lastFolder(QStandardPaths::StandardLocation kind)
{
    // operator[] creates an empty entry on the first lookup of a kind, and startFolder treats an
    // empty entry as nothing remembered. The map lasts only as long as the process.
    static std::map<QStandardPaths::StandardLocation, QString> folders;
    return folders[kind];
}

// Where a save dialog of this kind starts, and remembers the folder chosen.
QFileDialog* saveDialog(QWidget* window, const QString& title, QStandardPaths::StandardLocation kind,
    const QString& fileName, const QString& filter, const QString& suffix)
{
    // The start folder joined with the proposed name opens the dialog in that folder with the name
    // already filled in.
    auto* dialog = new QFileDialog(window, title, QDir(startFolder(kind)).filePath(fileName), filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // Appended when the user types a name without a suffix.
    dialog->setDefaultSuffix(suffix);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // This connection is made before the caller's own fileSelected handler, so the folder is
    // remembered first, even when the save that follows fails.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [kind](const QString& path) {
        lastFolder(kind) = QFileInfo(path).absolutePath();
    });
    return dialog;
}

} // namespace

QString startFolder(QStandardPaths::StandardLocation kind)
{
    // A remembered folder that has since been removed or replaced by a file falls through to the
    // standard location.
    if (const QString& last = lastFolder(kind); !last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    const QString folder = QStandardPaths::writableLocation(kind);
    // An empty or missing standard location is not a directory, so such a location falls back to
    // the home folder.
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void copyPicture(const DrawingSurface& surface)
{
    QGuiApplication::clipboard()->setImage(surface.image());
}

QString savePicture(const QImage& picture, const QString& path)
{
    // A directory already standing at the path gets its own sentence, and no file is opened.
    if (QFileInfo(path).isDir()) {
        return failure(path, QStringLiteral("Unter diesem Namen steht schon ein Ordner, keine Datei."));
    }
    // QSaveFile writes into a temporary file beside the target and renames
    // it only when everything was written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return failure(path, reason(file.error()));
    }
    // The format is named explicitly, so the file is PNG whatever suffix the user typed.
    QImageWriter writer(&file, "png");
    if (!writer.write(picture)) {
        // Not committed: the temporary file goes with `file`.
        const QFileDevice::FileError error = file.error();
        // The writer can fail while the file reports no error; that case is given the write-error
        // sentence.
        return failure(path, reason(error == QFileDevice::NoError ? QFileDevice::WriteError : error));
    }
    // commit() moves the finished temporary file onto the target. If it fails, the old file stays
    // as it was.
    if (!file.commit()) {
        return failure(path, reason(file.error()));
    }
    return {};
}

QString saveText(const std::string& text, const QString& path)
{
    const QString what = QStringLiteral("Die Datei");
    if (QFileInfo(path).isDir()) {
        return failure(path, QStringLiteral("Unter diesem Namen steht schon ein Ordner, keine Datei."), what);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return failure(path, reason(file.error()), what);
    }
    // A short write counts as a failure, just like an error.
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        const QFileDevice::FileError error = file.error();
        return failure(path, reason(error == QFileDevice::NoError ? QFileDevice::WriteError : error), what);
    }
    if (!file.commit()) {
        return failure(path, reason(file.error()), what);
    }
    return {};
}

void saveTextWithDialog(QWidget* window, const core::TextFile& file)
{
    // The extension serves as the dialog's default suffix and inside the filter; for "csv" the
    // filter reads "CSV-Datei (*.csv)".
    const QString extension = QString::fromLatin1(file.extension);
    const QString title = QString::fromStdString(file.title);
    QFileDialog* dialog
        = saveDialog(window, title, QStandardPaths::DocumentsLocation, localTimeName(file.stem, file.extension),
            QStringLiteral("%1-Datei (*.%2)").arg(extension.toUpper(), extension), extension);
    QObject::connect(
        dialog, &QFileDialog::fileSelected, window, [window, title, text = file.text](const QString& path) {
            if (const QString error = saveText(text, path); !error.isEmpty()) {
                warn(window, title, error);
            }
        });
    dialog->open();
}

QString proposedPictureName(const QString& program, const QDateTime& time)
{
    const QDate day = time.date();
    const QTime clock = time.time();
    return QString::fromStdString(core::pictureFileName(
        program.toStdString(), {day.year(), day.month(), day.day(), clock.hour(), clock.minute(), clock.second()}));
}

void savePictureWithDialog(QWidget* window, const DrawingSurface& surface, const QString& program)
{
    // The picture as it was at the key press; the run goes on meanwhile.
    const QImage picture = surface.image().copy();
    QFileDialog* dialog = saveDialog(window, QStringLiteral("Bild speichern"), QStandardPaths::PicturesLocation,
        proposedPictureName(program, QDateTime::currentDateTime()), QStringLiteral("PNG-Bild (*.png)"),
        QStringLiteral("png"));
    QObject::connect(dialog, &QFileDialog::fileSelected, window, [window, picture](const QString& path) {
        if (const QString error = savePicture(picture, path); !error.isEmpty()) {
            warn(window, QStringLiteral("Bild speichern"), error);
        }
    });
    dialog->open();
}

} // namespace desktop
