#include "shaderbuilderpaths.h"

#include "oxapp.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The longest path the folder chain is made for, terminator included.
constexpr int maxPathBytes = 1024;

void makeFolderWhenMissing(const QByteArray& path)
{
    const QString folder = QString::fromLocal8Bit(path);
    if (!QFileInfo::exists(folder))
        QDir().mkdir(folder);
}

} // namespace

QString getShaderBuilderDataPath()
{
    return oxApp->getAppDataPath() + QStringLiteral("/ShaderBuilder");
}

void forceDirectories(const QByteArray& path)
{
    QByteArray chain = path.left(maxPathBytes - 1);
    if (chain.endsWith('/'))
        chain.chop(1);
    for (int i = 0; i < chain.size(); ++i)
        if (chain[i] == '/' || chain[i] == '\\') {
            if (i > 0)
                makeFolderWhenMissing(chain.left(i));
            chain[i] = '/';
        }
    if (!chain.isEmpty())
        makeFolderWhenMissing(chain);
}

void forceDirectories(const QString& path)
{
    forceDirectories(path.toLocal8Bit());
}
