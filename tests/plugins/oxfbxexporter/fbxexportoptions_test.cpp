/*
 * Checks how the export options load, save, reset and answer their bit tests. Stored values travel
 * through a settings group named by setSettingsPath(), and each test that stores something takes
 * its own group from freshGroup(). The tests set values that differ from the expected ones before
 * loading, so a load that does nothing would be noticed.
 */
#include "luexportoptions.h"
#include "oxappsettings.h"
#include "oxmorph.h"

#include <gtest/gtest.h>

namespace {

// The counter makes each call return a new name, "FbxOptionsTest1", then "FbxOptionsTest2", so
// tests in one run never share stored values.
QString freshGroup()
{
    static int serial = 0;
    return QStringLiteral("FbxOptionsTest%1").arg(++serial);
}

TEST(FbxExportOptions, emptySettingsLoadTheDefaults)
{
    LuExportOptions options;
    options.setSettingsPath(freshGroup());
    options.setFileFormat(1);
    options.setFileBinary(0);
    options.setFileVersion(QStringLiteral("FBX 7.2"));
    options.setSkipInvisibleGeom(false);
    options.loadSettings();
    EXPECT_EQ(options.getFileFormat(), 0);
    EXPECT_EQ(options.getFileBinary(), 1);
    EXPECT_EQ(options.getFileEmbedTex(), 0);
    EXPECT_EQ(options.getFileCopyTex(), 0);
    EXPECT_EQ(options.getFileNodeSelOnly(), 0);
    EXPECT_EQ(options.getMultiLayerTex(), 0);
    EXPECT_EQ(options.getFigRigWeight(), 1);
    EXPECT_EQ(options.getSceneNodes(), 0xFFFFu);
    EXPECT_EQ(options.getSceneComponents(), 0x1FFFFu);
    EXPECT_EQ(options.getFigureComponents(), 0xFFFFu);
    EXPECT_TRUE(options.getSkipInvisibleGeom());
    EXPECT_TRUE(options.getFileVersion().isEmpty());
}

TEST(FbxExportOptions, savedValuesComeBackUnderTheirKeys)
{
    const QString group = freshGroup();
    // Any nonzero number loads as true, but saving writes it back as 1, not 5.
    OxAppSettings(group).setIntValue(QStringLiteral("SkipInvisibleGeom"), 5);
    LuExportOptions options;
    options.setSettingsPath(group);
    options.loadSettings();
    EXPECT_TRUE(options.getSkipInvisibleGeom());
    options.setFileFormat(1);
    options.setSceneNodes(0x3);
    // 0xC8 is 0x80 + 0x40 + 0x08. That covers rigging and welding but not bit 0x20, so poses stay
    // off.
    options.setFigureComponents(0xC8);
    // The empty version comes second on purpose: it must overwrite the stored "FBX 7.3", and
    // loading it must also replace "something else".
    for (const QString& version : {QStringLiteral("FBX 7.3"), QString()}) {
        options.setFileVersion(version);
        options.saveSettings();
        const OxAppSettings stored(group);
        EXPECT_EQ(stored.getIntValue(QStringLiteral("SkipInvisibleGeom"), -1), 1);
        EXPECT_EQ(stored.getIntValue(QStringLiteral("FileFormat"), -1), 1);
        EXPECT_EQ(stored.getIntValue(QStringLiteral("SceneNodes"), -1), 0x3);
        LuExportOptions loaded;
        loaded.setSettingsPath(group);
        loaded.setFileVersion(QStringLiteral("something else"));
        loaded.loadSettings();
        EXPECT_EQ(loaded.getFileVersion(), version);
        EXPECT_EQ(loaded.getFigureComponents(), 0xC8u);
        EXPECT_TRUE(loaded.exportRigging());
        EXPECT_TRUE(loaded.weldGeometry());
        EXPECT_FALSE(loaded.exportPoses());
    }
}

TEST(FbxExportOptions, resetKeepsTheMorphListsWhichAreNeverStored)
{
    OxMorph bake, exported;
    LuExportOptions options;
    options.setSettingsPath(freshGroup());
    options.setBakeMorphs({&bake});
    // The options hold plain pointers to these local morphs, and the order of the list is kept.
    options.setExportMorphs({&exported, &bake});
    options.setFileEmbedTex(1);
    options.saveSettings();
    // Resetting also puts the settings path back to its default, so the loadSettings() below reads
    // from that group and not from the fresh one; the lists must survive that as well.
    options.resetDefaults();
    EXPECT_EQ(options.getSettingsPath(), QStringLiteral("OxFbxExport"));
    EXPECT_EQ(options.getFileEmbedTex(), 0);
    EXPECT_EQ(options.bakeMorphs(), QList<OxMorph*>({&bake}));
    EXPECT_EQ(options.exportMorphs(), QList<OxMorph*>({&exported, &bake}));
    options.loadSettings();
    EXPECT_EQ(options.exportMorphs().size(), 2);
    // A new object starts with empty lists, which shows they are neither stored nor shared between
    // instances.
    const LuExportOptions fresh;
    EXPECT_TRUE(fresh.bakeMorphs().isEmpty());
    EXPECT_TRUE(fresh.exportMorphs().isEmpty());
}

TEST(FbxExportOptions, theBitTestsReadTheirBits)
{
    LuExportOptions options;
    options.setSceneNodes(LuExportOptions::Lights);
    options.setSceneComponents(0x1);
    options.setFigureComponents(0);
    EXPECT_TRUE(options.exportLights());
    EXPECT_FALSE(options.exportCameras() || options.exportFigures() || options.exportProps());
    EXPECT_FALSE(options.exportAnimations() || options.exportTextureDefinitions() || options.exportSceneActiveMorphs());
    // Bits are added to those already set: 0x10 alone does not enable poses, and adding 0x20 does.
    options.addFigureComponents(0x10);
    EXPECT_FALSE(options.exportPoses());
    options.addFigureComponents(0x20);
    EXPECT_TRUE(options.exportPoses());
    options.setSceneComponents(0x10001);
    EXPECT_TRUE(options.exportAnimations());
}

} // namespace
