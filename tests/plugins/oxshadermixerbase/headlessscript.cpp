/*
 * Writes a test's script as given, with no newline translation, then launches the program headless
 * with `appdata` under the caller's temporary folder as its data path.
 */
#include "headlessscript.h"

#include <QFile>
#include <QTemporaryDir>

namespace oxtest {

bool writeScript(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text);
    return true;
}

ProcessResult runHeadlessScript(const QTemporaryDir& folder, const QString& script)
{
    return runNuvora({QStringLiteral("--headless"), script}, folder.filePath(QStringLiteral("appdata")));
}

} // namespace oxtest
