/*
 * Holds the default export choices and moves them to and from settings. Loading first resets to
 * defaults and then reads the stored group, while taking settings from an export lays them over
 * the present choices. Both go through one pair of templates, so the stored group and an export's
 * options share the same keys.
 */
#include "luexportoptions.h"

#include "oxappsettings.h"
#include "oxsettings.h"

namespace {
const unsigned AllSceneNodes = 0xFFFF;
// One bit wider than the other two masks, because Animations is 0x10000 and lies outside 0xFFFF.
const unsigned AllSceneComponents = 0x1FFFF;
const unsigned AllFigureComponents = 0xFFFF;
} // namespace

LuExportOptions::LuExportOptions()
{
    resetDefaults();
}

// Also sets the settings path back, but leaves both morph lists as they are.
void LuExportOptions::resetDefaults()
{
    fileFormat = 0;
    fileBinary = 1;
    fileEmbedTex = 0;
    fileVersion.clear();
    sceneNodes = AllSceneNodes;
    figureComponents = AllFigureComponents;
    fileCopyTex = 0;
    fileNodeSelOnly = 0;
    figRigWeight = 1;
    sceneComponents = AllSceneComponents;
    multiLayerTex = 0;
    skipInvisibleGeom = true;
    settingsPath = QStringLiteral("OxFbxExport");
}

// The path is saved around the reset, which would otherwise send a caller with its own path back
// to the default group. The reset must come before reading, since missing keys keep the present
// value.
void LuExportOptions::loadSettings()
{
    const QString path = settingsPath;
    resetDefaults();
    settingsPath = path;
    readFrom(OxAppSettings(settingsPath));
}

void LuExportOptions::saveSettings() const
{
    OxAppSettings settings(settingsPath);
    writeTo(settings);
}

// No reset here, unlike loadSettings: a script that gives only "FileBinary" changes that one
// choice.
void LuExportOptions::takeSettings(const OxSettings& settings)
{
    readFrom(settings);
}

void LuExportOptions::putSettings(OxSettings& settings) const
{
    writeTo(settings);
}

// Keys missing from `settings` keep the value these options have.
template <class Settings> void LuExportOptions::readFrom(const Settings& settings)
{
    fileFormat = settings.getIntValue(QStringLiteral("FileFormat"), fileFormat);
    fileBinary = settings.getIntValue(QStringLiteral("FileBinary"), fileBinary);
    fileEmbedTex = settings.getIntValue(QStringLiteral("FileEmbedTex"), fileEmbedTex);
    fileCopyTex = settings.getIntValue(QStringLiteral("FileCopyTex"), fileCopyTex);
    fileVersion = settings.getStringValue(QStringLiteral("FileVersion"), fileVersion);
    fileNodeSelOnly = settings.getIntValue(QStringLiteral("FileNodeSelOnly"), fileNodeSelOnly);
    // Settings store plain ints, so the masks are cast both ways; the default masks fit without
    // loss.
    sceneNodes = unsigned(settings.getIntValue(QStringLiteral("SceneNodes"), int(sceneNodes)));
    sceneComponents = unsigned(settings.getIntValue(QStringLiteral("SceneComponents"), int(sceneComponents)));
    figureComponents = unsigned(settings.getIntValue(QStringLiteral("FigureComponents"), int(figureComponents)));
    multiLayerTex = settings.getIntValue(QStringLiteral("MultiLayerTex"), multiLayerTex);
    figRigWeight = settings.getIntValue(QStringLiteral("FigRigWeight"), figRigWeight);
    skipInvisibleGeom = settings.getIntValue(QStringLiteral("SkipInvisibleGeom"), skipInvisibleGeom ? 1 : 0) != 0;
}

// The key names must match those in readFrom. A key spelled differently would be written but never
// read back, and the choice would silently fall back.
template <class Settings> void LuExportOptions::writeTo(Settings& settings) const
{
    settings.setIntValue(QStringLiteral("FileFormat"), fileFormat);
    settings.setIntValue(QStringLiteral("FileBinary"), fileBinary);
    settings.setIntValue(QStringLiteral("FileEmbedTex"), fileEmbedTex);
    settings.setIntValue(QStringLiteral("FileCopyTex"), fileCopyTex);
    settings.setStringValue(QStringLiteral("FileVersion"), fileVersion);
    settings.setIntValue(QStringLiteral("FileNodeSelOnly"), fileNodeSelOnly);
    settings.setIntValue(QStringLiteral("SceneNodes"), int(sceneNodes));
    settings.setIntValue(QStringLiteral("SceneComponents"), int(sceneComponents));
    settings.setIntValue(QStringLiteral("FigureComponents"), int(figureComponents));
    settings.setIntValue(QStringLiteral("MultiLayerTex"), multiLayerTex);
    settings.setIntValue(QStringLiteral("FigRigWeight"), figRigWeight);
    settings.setIntValue(QStringLiteral("SkipInvisibleGeom"), skipInvisibleGeom ? 1 : 0);
}
