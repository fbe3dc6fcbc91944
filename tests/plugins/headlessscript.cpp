#include "headlessscript.h"

#include <QDir>
#include <QFile>

namespace oxtest {

bool writeScript(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text);
    return true;
}

ProcessResult runHeadlessScript(const QString& script, const QString& appDataPath)
{
    return runNuvora({QStringLiteral("--headless"), script}, appDataPath);
}

ProcessResult runScriptIn(const QString& folder, const QString& name, const QByteArray& text)
{
    const QDir dir(folder);
    const QString script = dir.filePath(name);
    if (!writeScript(script, text)) {
        ProcessResult unwritten;
        unwritten.error = QStringLiteral("cannot write the script %1").arg(script);
        return unwritten;
    }
    return runHeadlessScript(script, dir.filePath(QStringLiteral("appdata")));
}

} // namespace oxtest
