/*
 * Layers the options of an importer or exporter, collects the problems it reports, and splits
 * paths for it. getOptions() fills in the defaults, lays the saved options over them and, when the
 * interface is in use, lets a dialog change and save the result. error() and errorShown() append
 * to one list shared by the whole program, which takeReports() empties; a caller takes the reports
 * once before a read, to drop older ones, and again after it.
 */
#include "oxfileio.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxfileiodlg.h"
#include "oxfileioframe.h"
#include "oxfileiosettings.h"
#include "oxquestions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace {
const char kSavedOptionsGroup[] = "FileIOOptions";

QStringList& oxFileIOReports()
{
    static QStringList reports;
    return reports;
}

bool& oxFileIOReportShown()
{
    static bool shown = false;
    return shown;
}
} // namespace

OxFileIO::OxFileIO(QObject* parent) : OxBase(parent) {}

OxFileIO::~OxFileIO() = default;

OxFileIOFrame* OxFileIO::getOptionsFrame()
{
    return nullptr;
}

void OxFileIO::getDefaultOptions(OxFileIOSettings&) {}

bool OxFileIO::getOptions(OxFileIOSettings& options, bool useInterface)
{
    // The order matters: a saved value replaces the default of the same key, and an option that
    // was not saved keeps its default.
    getDefaultOptions(options);
    getSavedOptions(options);
    if (!useInterface || !oxApp || !oxApp->usingInterface())
        return true;
    std::unique_ptr<OxFileIOFrame> frame(getOptionsFrame());
    if (!frame)
        return true;
    frame->setFrameOptions(options);
    // The dialog owns the frame from here on, so the choices are read back through getFrame()
    // while the dialog still exists.
    OxFileIODlg dialog(frame.release(), oxApp->getDialogParent());
    if (OxQuestions::execDialog(&dialog) != QDialog::Accepted)
        return false;
    dialog.getFrame()->getFrameOptions(options);
    saveOptions(options);
    return true;
}

void OxFileIO::getSavedOptions(OxFileIOSettings& options) const
{
    const QString text = OxAppSettings(QLatin1String(kSavedOptionsGroup)).getStringValue(className());
    OxFileIOSettings saved;
    // Missing or unreadable saved text leaves the options as they came in.
    if (!text.isEmpty() && saved.fromString(text))
        options.overlay(saved);
}

void OxFileIO::saveOptions(const OxFileIOSettings& options) const
{
    OxAppSettings(QLatin1String(kSavedOptionsGroup)).setStringValue(className(), options.toString());
}

void OxFileIO::error(const QString& text)
{
    oxFileIOReports().append(text);
    if (oxApp)
        oxApp->warning(text);
}

void OxFileIO::errorShown(const QString& text)
{
    oxFileIOReports().append(text);
    oxFileIOReportShown() = true;
    if (oxApp)
        oxApp->log(QStringLiteral("Warning: ") + text);
}

void OxFileIO::info(const QString& text)
{
    if (oxApp)
        oxApp->statusLine(text, true);
}

QStringList OxFileIO::takeReports(bool* shown)
{
    if (shown)
        *shown = oxFileIOReportShown();
    // The flag belongs to the list taken below, so both are reset together; otherwise a later
    // report would count as already shown.
    oxFileIOReportShown() = false;
    QStringList reports;
    reports.swap(oxFileIOReports());
    return reports;
}

int OxFileIO::fileNameStart(const QString& path)
{
    return std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1;
}

bool OxFileIO::leadsOutOfFolder(const QString& path)
{
    int depth = 0;
    const QStringList parts =
        QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part == QLatin1String(".."))
            --depth;
        else if (part != QLatin1String("."))
            ++depth;
        // Checked after each part, not at the end: "../a" goes to -1 and back to 0, yet it has
        // left the folder.
        if (depth < 0)
            return true;
    }
    return false;
}

int OxFileIO::extensionDot(const QString& path)
{
    const int start = fileNameStart(path);
    const int dot = path.lastIndexOf('.');
    // Requiring the dot to lie after the start also rejects a dot in a folder name: in "a.b/c" the
    // dot is at 1 and the name starts at 4.
    return dot > start ? dot : -1;
}

QString OxFileIO::getFileExtension(const QString& path)
{
    const int dot = extensionDot(path);
    return dot < 0 ? QString() : path.mid(dot + 1);
}

bool OxFileIO::copyFile(const QString& source, const QString& destination, bool failIfExists)
{
    if (failIfExists && QFile::exists(destination))
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray content = in.readAll();
    // Only commit() replaces the destination; after a read error or a short write it is not
    // reached and the old file stays.
    return in.error() == QFile::NoError && out.write(content) == content.size() && out.commit();
}

bool OxFileIO::pathExists(const QString& path, bool create)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    return create && !info.exists() && QDir().mkpath(path);
}

QString OxFileIO::getShortFileName(const QString& path)
{
    return path.mid(fileNameStart(path));
}

QString OxFileIO::getFilePath(const QString& path)
{
    const int start = fileNameStart(path);
    if (start == 0)
        return QString();
    QString folder = path.left(start - 1);
    // For "C:\a.obj" the start is 3 and the cut gives "C:", which without its separator would mean
    // the drive's current folder.
    if (folder.isEmpty() || folder.endsWith(':'))
        folder = path.left(start);
    return folder;
}

QString OxFileIO::getBaseFileName(const QString& path)
{
    const int start = fileNameStart(path);
    const int dot = extensionDot(path);
    return path.mid(start, dot < 0 ? -1 : dot - start);
}

QString OxFileIO::changeFileExtension(const QString& path, const QString& extension)
{
    const int dot = extensionDot(path);
    const QString stem = dot < 0 ? path : path.left(dot);
    return extension.isEmpty() ? stem : stem + '.' + extension;
}

QString OxFileIO::sanitizedPathPart(const QString& part)
{
    QString safe = part;
    // Dots go first, separators next: "../a" becomes "_/a" and then "__a".
    safe.replace(QLatin1String(".."), QLatin1String("_"));
    for (QChar& c : safe)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return safe;
}
