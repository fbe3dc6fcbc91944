/*
 * Gives tests their common tools: registering plug-ins, driving widgets and the event loop,
 * running other programs and reading back what they leave. The functions keep no state of their
 * own, but registerPlugin and readLog go through oxApp, so the application must exist before they
 * are called.
 */
#include "oxtesthelpers.h"

#include "oxapp.h"
#include "oxplugin.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QWidget>

namespace oxtest {

void registerPlugin(OxPlugin* plugin)
{
    for (int i = 0; i < plugin->getNumClassFactories(); ++i)
        oxApp->registerClassFactory(plugin->getClassFactory(i));
}

// Texts come as the actions hold them, so a mnemonic's '&' stays in, and hidden entries are listed
// too.
QStringList menuEntryTexts(const QWidget* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

QString stageFolder()
{
    // Fixed when the tests are built: a NUVORA_STAGE set in the environment does not change it.
    return QStringLiteral(NUVORA_STAGE_DIR);
}

QString readLog()
{
    QFile file(oxApp->getLogFilePath());
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

void dragOn(QWidget* widget, const QPoint& from, const QPoint& offset, const std::function<void()>& beforeRelease)
{
    // sendEvent delivers at once, so the widget has handled each event before the next is made.
    const auto send = [widget](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    // Multiplying before dividing makes the last move land exactly on the full offset: (40, 0)
    // gives moves at 10, 20, 30 and 40.
    for (int step = 1; step <= 4; ++step)
        send(QEvent::MouseMove, from + offset * step / 4, Qt::LeftButton);
    if (beforeRelease)
        beforeRelease();
    // The buttons state is the one after the event, hence none at the release.
    send(QEvent::MouseButtonRelease, from + offset, Qt::NoButton);
}

QString saveArtefact(const QImage& image, const QString& name)
{
    const QString folder = QStringLiteral(NUVORA_BUILD_DIR "/test-artefacts");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    // The image format follows the suffix of the name, and an earlier file of that name is
    // overwritten.
    image.save(path);
    return path;
}

QString testPluginsFolder()
{
    return QStringLiteral(NUVORA_TEST_PLUGINS_DIR);
}

ProcessResult runProgram(const QString& program, const QStringList& arguments, const QStringList& environment,
                         const QString& workingFolder, int timeoutMs)
{
    QProcess process;
    // The child starts from this process's environment, including what OxTestEnvironment::SetUp
    // put there; the entries given here replace variables of the same name.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : environment) {
        // Splits at the first '=', so a value may hold more of them: "A=b=c" sets A to "b=c".
        const int eq = entry.indexOf(QLatin1Char('='));
        env.insert(entry.left(eq), entry.mid(eq + 1));
    }
    process.setProcessEnvironment(env);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    ProcessResult result;
    // On this path the exit code keeps its initial -1 and the output stays empty.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.error = QStringLiteral("timed out or failed to start: ") + process.errorString();
        return result;
    }
    // A crashed program has no meaningful exit code and also reports -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.error += QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

ProcessResult runNuvora(const QStringList& arguments, const QString& appDataPath)
{
    return runProgram(stageFolder() + QStringLiteral("/bin/Nuvora"), arguments,
                      {QStringLiteral("NUVORA_APPDATA=") + appDataPath});
}

bool waitUntil(const std::function<bool()>& done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    // Each pass handles events for at most about 20 ms before asking again. A condition that
    // already holds returns without delivering any.
    while (!done() && timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, so a condition met during the last pass counts even when time is up; `done`
    // must therefore bear repeated calls.
    return done();
}

QList<QJsonObject> readJsonLines(const QString& path)
{
    QFile file(path);
    QList<QJsonObject> lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // Blank lines are skipped, but a line that is not a JSON object still adds an empty one.
        if (!line.isEmpty())
            lines.append(QJsonDocument::fromJson(line).object());
    }
    return lines;
}

} // namespace oxtest
