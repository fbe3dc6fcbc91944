#pragma once

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class OxPlugin;
class QPoint;
class QWidget;

namespace oxtest {

// Registers the class factories of a plug-in linked into the test binary.
void registerPlugin(OxPlugin* plugin);
// The staged installation and the folder of modules built only for tests.
QString stageFolder();
QString testPluginsFolder();

// The texts of a menu's entries, its separators left out.
QStringList menuEntryTexts(const QWidget* menu);

// The whole application log written so far.
QString readLog();

// Delivers events until `done` holds or `milliseconds` have passed; whether it holds.
bool waitUntil(const std::function<bool()>& done, int milliseconds = 20000);

// The JSON objects of a file written one a line (a peer program's log);
// empty when the file cannot be read.
QList<QJsonObject> readJsonLines(const QString& path);

// A left-button drag on `widget` from `from` by `offset`, in four moves, as
// the mouse gives it; `beforeRelease` runs while the button is still down
// (an Esc that cancels the drag).
void dragOn(QWidget* widget, const QPoint& from, const QPoint& offset, const std::function<void()>& beforeRelease = {});

// Saves an image of a test into the build folder's "test-artefacts" folder;
// returns the path written.
QString saveArtefact(const QImage& image, const QString& name);

// Runs a program to its end and gives its exit code, standard output and error.
struct ProcessResult {
    int exitCode = -1;
    QString output;
    QString error;
};
ProcessResult runProgram(const QString& program, const QStringList& arguments, const QStringList& environment = {},
                         const QString& workingFolder = QString(), int timeoutMs = 60000);
// Runs the staged Nuvora with `arguments` on a given application-data folder.
ProcessResult runNuvora(const QStringList& arguments, const QString& appDataPath);

} // namespace oxtest
