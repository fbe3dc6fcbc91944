#include "headlessscript.h"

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

} // namespace oxtest
