#include "shaderbuilderpaths.h"

#include "oxapp.h"

#include <QDir>
#include <QFileInfo>
#include <iterator>

namespace {

void makeFolderWhenMissing(const QByteArray& path)
{
    const QString folder = QString::fromLocal8Bit(path);
    if (!QFileInfo::exists(folder))
        QDir().mkdir(folder);
}

} // namespace

const char* const shaderTypeFolderNames[8] = {"", "Surface", "Light", "Displacement", "Volume", "", "", "Imager"};

QString getShaderBuilderDataPath()
{
    return oxApp->getAppDataPath() + QStringLiteral("/ShaderBuilder");
}

QString getShaderSourcePath(int definitionType)
{
    const bool known = definitionType >= 0 && definitionType < int(std::size(shaderTypeFolderNames));
    return getShaderBuilderDataPath() + QStringLiteral("/Shaders/Src/") +
           QLatin1String(known ? shaderTypeFolderNames[definitionType] : "");
}

QString getMacroBlocksPath()
{
    return getShaderBuilderDataPath() + QStringLiteral("/Blocks/Macros");
}

QString getFunctionBlocksPath()
{
    return getShaderBuilderDataPath() + QStringLiteral("/Blocks/Functions");
}

QString getSupportScriptsPath()
{
    return oxApp->getGeneratedScriptsPath() + QStringLiteral("/support/ShaderBuilder");
}

void forceDirectories(const QByteArray& path)
{
    QByteArray chain = path;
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
