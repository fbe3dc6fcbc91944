/*
 * Builds the plugin's folder paths from the application's base folders and creates folders that
 * are missing. The path functions only join text and do not touch the disk, so a folder has to go
 * through forceDirectories before something is written to it. They use oxApp without a test and
 * need it to be set.
 */
#include "shaderbuilderpaths.h"

#include "oxapp.h"
#include "oxcontentmgr.h"

#include <QDir>
#include <QFileInfo>
#include <iterator>

namespace {

// mkdir makes a single level, so the parent has to exist already. The bytes are in the local 8-bit
// encoding, matching the conversion in the QString overload of forceDirectories.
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
    // An unknown type is treated like one without a folder: 1 gives ".../Shaders/Src/Surface",
    // while 0 and 9 both give ".../Shaders/Src/".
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

QString getPresetContentDirectory()
{
    const OxContentMgr* content = oxApp->getContentMgr();
    const QString documentsContent = oxApp->getDocumentsPath() + QStringLiteral("/content");
    // The match is by exact text, so a path spelled with another case or separator does not count.
    for (int i = 0; i < content->getNumContentDirectories(); ++i)
        if (content->getContentDirectoryPath(i) == documentsContent)
            return documentsContent;
    return content->getContentDirectoryPath(0);
}

QString getShaderPresetPath(const QString& name)
{
    return getPresetContentDirectory() + QStringLiteral("/Shader Presets/ShaderBuilder/") + name;
}

void forceDirectories(const QByteArray& path)
{
    QByteArray chain = path;
    if (chain.endsWith('/'))
        chain.chop(1);
    // For "a\b/" the trailing slash is dropped, the loop makes "a" at the separator, and the call
    // after the loop makes "a/b".
    for (int i = 0; i < chain.size(); ++i)
        if (chain[i] == '/' || chain[i] == '\\') {
            // A leading separator has no folder name before it and is passed over.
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
