// The bake options: the material list that the renderer counts, what a reset
// forgets, copies, and the bake file each material of a bake writes.
#include "oxbakeroptions.h"
#include "oxbakersettings.h"
#include "oxmaterial.h"

#include <gtest/gtest.h>

TEST(BakerOptions, theMaterialListKeepsTheCountAndTheCurrentMaterialsName)
{
    OxBakerOptions options;
    options.addBakeMaterialName(QStringLiteral("Skin"));
    options.addBakeMaterialName(QStringLiteral("Eyes"));
    // A name may be listed more than once, and each entry counts: three names, not two.
    options.addBakeMaterialName(QStringLiteral("Skin"));
    EXPECT_EQ(options.materialCount, 3);
    options.setCurBakeMaterial(1);
    EXPECT_EQ(options.currentMaterial, 1);
    EXPECT_EQ(options.materialName, QStringLiteral("Eyes"));
    // Removes one entry, the first match: Skin, Eyes, Skin becomes Eyes, Skin. The count has to
    // follow the list.
    options.removeBakeMaterialName(QStringLiteral("Skin"));
    EXPECT_EQ(options.materialNames, QStringList({"Eyes", "Skin"}));
    EXPECT_EQ(options.materialCount, 2);
    // An index past the end gives an empty name instead of reading beyond the list or keeping the
    // name of the material before.
    options.setCurBakeMaterial(5);
    EXPECT_TRUE(options.materialName.isEmpty());
    options.clearBakeMaterials();
    EXPECT_EQ(options.materialCount, 0);
    EXPECT_TRUE(options.materialNames.isEmpty());
}

TEST(BakerOptions, aResetForgetsTheBakeAndKeepsTheUsersChoicesAndCopiesStandAlone)
{
    OxBakerOptions options;
    options.setBakerType(OxBakerOptions::Shaders);
    options.imageSize = QSize(256, 256);
    options.bakeSimultaneously = true;
    options.setRenderImgFilePath(QStringLiteral("/out/"));
    options.addBakeMaterialName(QStringLiteral("Skin"));
    options.setCurBakeMaterial(0);
    options.setAutoBakeMode(true);
    options.setRenderImgFilename(QStringLiteral("/out/Skin.tif"));
    options.setBakerFilename(QStringLiteral("/tmp/Skin.bake"));

    // The copy is taken while a bake is set up, so the checks after the reset can tell whether the
    // two share anything.
    OxBakerOptions copy(options);
    // What belongs to one bake is cleared: materials, file names and the automatic mode. The baker
    // type, image size, output folder and simultaneous flag are choices for the next bake too and
    // stay.
    options.resetOptions();
    EXPECT_TRUE(options.materialNames.isEmpty());
    EXPECT_TRUE(options.materialName.isEmpty());
    EXPECT_TRUE(options.renderImageFileName.isEmpty());
    EXPECT_TRUE(options.bakerFileName.isEmpty());
    EXPECT_FALSE(options.autoBakeMode);
    EXPECT_EQ(options.getBakerType(), int(OxBakerOptions::Shaders));
    EXPECT_EQ(options.imageSize, QSize(256, 256));
    EXPECT_TRUE(options.getBakeSimultaneously());
    EXPECT_EQ(options.getRenderImgFilePath(), QStringLiteral("/out/"));

    EXPECT_EQ(copy.materialNames, QStringList({"Skin"}));
    EXPECT_EQ(copy.renderImageFileName, QStringLiteral("/out/Skin.tif"));
    OxBakerOptions other;
    // copyFrom has to carry over the same state as the copy constructor, including the bake file
    // name and the automatic mode.
    other.copyFrom(copy);
    EXPECT_EQ(other.bakerFileName, QStringLiteral("/tmp/Skin.bake"));
    EXPECT_TRUE(other.autoBakeMode);
}

TEST(BakerOptions, materialsBakedSimultaneouslyEachWriteAFileOfTheirOwnAndOthersNone)
{
    OxMaterial skin(QStringLiteral("Skin"));
    OxMaterial odd(QStringLiteral("../odd"));
    OxMaterial other(QStringLiteral("Other"));
    // A material gets a file named after itself only if the bake is simultaneous and not into one
    // texture. Otherwise the materials of the bake share the options' file, First.bake. In the
    // name "../odd" the dots and the slash are replaced, giving "__odd", so the file stays inside
    // /tmp/bake.
    const struct {
        bool simultaneous;
        bool oneTexture;
        OxMaterial* material;
        const char* file;
    } cases[] = {
        {true, false, &skin, "/tmp/bake/Skin.bake"},
        {true, false, &odd, "/tmp/bake/__odd.bake"},
        // Not baked simultaneously: the options' file; not a material of the bake: none.
        {false, false, &skin, "/tmp/bake/First.bake"},
        {true, false, &other, ""},
        {false, false, &other, ""},
        {true, true, &skin, "/tmp/bake/First.bake"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        OxBakerOptions options;
        options.bakeSimultaneously = c.simultaneous;
        options.bakeAsOneTexture = c.oneTexture;
        // Only Skin and ../odd are listed. Other is left out, which is why it gets an empty file
        // name in both modes.
        options.addBakeMaterialName(QStringLiteral("Skin"));
        options.addBakeMaterialName(QStringLiteral("../odd"));
        options.setBakerFilename(QStringLiteral("/tmp/bake/First.bake"));
        const OxBakerSettings settings(nullptr, options);
        EXPECT_EQ(c.material->getBakeFileName(settings), QString::fromLatin1(c.file));
    }
}
