#include "luexportoptions.h"

#include "oxappsettings.h"

namespace {
const unsigned AllSceneNodes = 0xFFFF;
const unsigned AllSceneComponents = 0x1FFFF;
const unsigned AllFigureComponents = 0xFFFF;
} // namespace

LuExportOptions::LuExportOptions()
{
    resetDefaults();
}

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

void LuExportOptions::loadSettings()
{
    const OxAppSettings settings(settingsPath);
    fileFormat = settings.getIntValue(QStringLiteral("FileFormat"), 0);
    fileBinary = settings.getIntValue(QStringLiteral("FileBinary"), 1);
    fileEmbedTex = settings.getIntValue(QStringLiteral("FileEmbedTex"), 0);
    fileCopyTex = settings.getIntValue(QStringLiteral("FileCopyTex"), 0);
    fileVersion = settings.getStringValue(QStringLiteral("FileVersion"), QString());
    fileNodeSelOnly = settings.getIntValue(QStringLiteral("FileNodeSelOnly"), 0);
    sceneNodes = unsigned(settings.getIntValue(QStringLiteral("SceneNodes"), int(AllSceneNodes)));
    sceneComponents = unsigned(settings.getIntValue(QStringLiteral("SceneComponents"), int(AllSceneComponents)));
    figureComponents = unsigned(settings.getIntValue(QStringLiteral("FigureComponents"), int(AllFigureComponents)));
    multiLayerTex = settings.getIntValue(QStringLiteral("MultiLayerTex"), 0);
    figRigWeight = settings.getIntValue(QStringLiteral("FigRigWeight"), 1);
    skipInvisibleGeom = settings.getIntValue(QStringLiteral("SkipInvisibleGeom"), 1) != 0;
}

void LuExportOptions::saveSettings() const
{
    OxAppSettings settings(settingsPath);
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
