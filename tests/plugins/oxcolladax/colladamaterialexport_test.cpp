/*
 * Checks how scene materials and their maps become entries of a COLLADA document. The material
 * cases build scene objects in a Pool, pass them to an exporter working on the state of a
 * ColladaNodeDocument, and read the result back through the document's getters. The image cases
 * write small pictures to a scratch folder and compare the path stored in the document with the
 * files found in the image folder. Exporters are mostly temporaries, so whatever has to be
 * remembered between two calls must lie in the document state they share. Options are set before
 * the export they are meant to affect.
 */
#include "colladaexportfixture.h"
#include "colladanodedocument.h"
#include "oxcolladaimageexport.h"
#include "oxcolladamaterialexport.h"
#include "oxcolladatext.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxtexture.h"
#include "oxtsharedpointer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <functional>
#include <memory>
#include <vector>

namespace {

using ColladaMaterialExportTest = ColladaExportFixture;

// Components run from 0 to 1, so a QColor component of 51 corresponds to 51 / 255 = 0.2.
struct Rgb {
    float r, g, b;
};

Rgb diffuseOf(ICioMaterial* material)
{
    // Starts outside the colour range, so a component the getter leaves unwritten cannot pass for
    // black or any other expected colour.
    Rgb c{-1, -1, -1};
    material->GetDiffuseColor(&c.r, &c.g, &c.b);
    return c;
}

// Compares with a tolerance because the expected values are products such as 102 / 255 * 0.5,
// which single floats do not hold exactly.
void expectRgb(const Rgb& actual, const Rgb& expected)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
}

QString imagePath(ICioImage* image)
{
    // The placeholder keeps a missing image apart from an image that exists but has an empty file
    // name; a later case expects the second.
    return image ? OxColladaText::fromPath(image->GetFileName()) : QStringLiteral("<no image>");
}

// Scene objects the cases make, released with the case (textures are
// shared by reference with the materials that use them).
class Pool {
public:
    // The pool keeps the reference and hands out a plain pointer. The pointer stays valid when the
    // vector grows, since that moves the shared pointers and not the textures.
    OxTexture* texture(const QString& path)
    {
        m_textures.emplace_back(new OxTexture(path));
        return m_textures.back().get();
    }
    OxDefaultMaterial* standard(const QString& name)
    {
        // Held in a typed variable because the vector stores the base class, while callers need
        // the setters of the default material.
        auto* material = new OxDefaultMaterial(name);
        m_materials.emplace_back(material);
        return material;
    }
    OxMaterial* plain(const QString& name)
    {
        m_materials.emplace_back(new OxMaterial(name));
        return m_materials.back().get();
    }

private:
    std::vector<OxTSharedPointer<OxTexture>> m_textures;
    std::vector<OxTSharedPointer<OxMaterial>> m_materials;
};

TEST_F(ColladaMaterialExportTest, ChannelsFollowTheMaterialsColoursMapsAndStrengths)
{
    struct Expected {
        bool diffuseMap;
        Rgb diffuse;
        // The opposite of opacity: a base opacity of 0.25 is expected as 1 - 0.25 = 0.75, and an
        // untouched material as 0.
        float transparency;
        bool transparencyMap;
    };
    const struct {
        const char* name;
        std::function<OxMaterial*(Pool&)> make;
        Expected expected;
    } cases[] = {
        {"colour map instead of a colour",
         [](Pool& pool) {
             OxDefaultMaterial* m = pool.standard("mapped");
             m->setDiffuseColor(QColor(255, 0, 0));
             m->setColorMap(pool.texture("/maps/skin.png"));
             return m;
         },
         {true, {-1, -1, -1}, 0.0f, false}},
        {"diffuse colour times strength",
         [](Pool& pool) {
             OxDefaultMaterial* m = pool.standard("tinted");
             // Halved by the strength below: 255 gives 0.5, 102 gives 0.4 * 0.5 = 0.2, and 51
             // gives 0.2 * 0.5 = 0.1.
             m->setDiffuseColor(QColor(255, 102, 51));
             m->setDiffuseStrength(0.5f);
             return m;
         },
         {false, {0.5f, 0.2f, 0.1f}, 0.0f, false}},
        {"base opacity 0.25 with an opacity map",
         [](Pool& pool) {
             OxDefaultMaterial* m = pool.standard("glass");
             m->setBaseOpacity(0.25f);
             m->setOpacityMap(pool.texture("/maps/glass.png"));
             return m;
         },
         {false, {1, 1, 1}, 0.75f, true}},
        {"another class with a float \"Diffuse Strength\"",
         [](Pool& pool) {
             OxMaterial* m = pool.plain("custom");
             // A material of the base class has no strength setter, so the exporter has to find
             // the property by its name. With no colour to scale, 0.25 gives an even grey of 0.25.
             auto* strength = new OxFloatProperty(QStringLiteral("Diffuse Strength"));
             strength->setValue(0.25f);
             m->addProperty(strength);
             return m;
         },
         {false, {0.25f, 0.25f, 0.25f}, 0.0f, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, so a material remembered by one document cannot answer for the next.
        // The pool comes first and is therefore destroyed last, after the document made from its
        // materials.
        Pool pool;
        ColladaNodeDocument document;
        OxMaterial* material = c.make(pool);
        ICioMaterial* exported = OxColladaMaterialExport(document.d).exportMaterial(material);
        ASSERT_NE(exported, nullptr);
        EXPECT_EQ(exported->GetDiffuseTexture() != nullptr, c.expected.diffuseMap);
        // With a map the colour is not compared, so the -1 values in that row of the table are
        // mere fillers.
        if (!c.expected.diffuseMap)
            expectRgb(diffuseOf(exported), c.expected.diffuse);
        EXPECT_NEAR(exported->GetTransparency(), c.expected.transparency, 1e-5f);
        EXPECT_EQ(exported->GetTransparencyTexture() != nullptr, c.expected.transparencyMap);
        // A second, separate exporter returns the same pointer, which shows that the record of
        // finished materials is kept in the document state and not in the exporter.
        EXPECT_EQ(OxColladaMaterialExport(document.d).exportMaterial(material), exported) << "made once";
    }
}

TEST_F(ColladaMaterialExportTest, StandardMaterialsAddAmbientAndReflection)
{
    Pool pool;
    ColladaNodeDocument document;
    OxDefaultMaterial* material = pool.standard("metal");
    // With the strength of 0.5 this becomes 0.5, 0.1 and 0. Unlike the diffuse colour in the table
    // above, the colour is expected beside its map.
    material->setAmbientColor(QColor(255, 51, 0));
    material->setAmbientStrength(0.5f);
    material->setAmbientMap(pool.texture("/maps/ambient.png"));
    material->setReflectionColor(QColor(0, 255, 51));
    // If this strength were applied, the green of 1.0 expected below would come out as 0.1 and the
    // blue as 0.02.
    material->setReflectionStrength(0.1f);
    material->setReflectionMap(pool.texture("/maps/chrome.png"));
    ICioMaterial* exported = OxColladaMaterialExport(document.d).exportMaterial(material);
    ASSERT_NE(exported, nullptr);
    Rgb ambient{}, reflection{};
    exported->GetAmbientColor(&ambient.r, &ambient.g, &ambient.b);
    exported->GetReflectiveColor(&reflection.r, &reflection.g, &reflection.b);
    expectRgb(ambient, {0.5f, 0.1f, 0.0f});
    // No strength on the reflection.
    expectRgb(reflection, {0.0f, 1.0f, 0.2f});
    EXPECT_EQ(imagePath(exported->GetAmbientTexture()), QStringLiteral("/maps/ambient.png"));
    EXPECT_EQ(imagePath(exported->GetReflectiveTexture()), QStringLiteral("/maps/chrome.png"));
}

TEST_F(ColladaMaterialExportTest, MergingNeedsTheSameColourMapAndWithCombinedAlphaTheSameOpacityMap)
{
    // The first and fifth rows both have different opacity maps: they merge while alpha is
    // separate and stay apart once it is combined into the colour image. The last row shows that
    // two missing colour maps do not count as the same map.
    const struct {
        const char* name;
        bool merge;
        bool combineAlpha;
        bool sameColourMap;
        bool sameOpacityMap;
        bool withMaps;
        int documentMaterials;
    } cases[] = {
        {"merged by colour map", true, false, true, false, true, 1},
        {"merge off", false, false, true, true, true, 2},
        {"different colour maps", true, false, false, true, true, 2},
        {"combined alpha, same opacity map", true, true, true, true, true, 1},
        {"combined alpha, other opacity map", true, true, true, false, true, 2},
        {"no maps never merge", true, false, true, true, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pool pool;
        ColladaNodeDocument document;
        document.options.mergeMaterials = c.merge;
        document.options.combineAlpha = c.combineAlpha;
        OxDefaultMaterial* first = pool.standard("first");
        OxDefaultMaterial* second = pool.standard("second");
        if (c.withMaps) {
            OxTexture* colour = pool.texture("/maps/a.png");
            first->setColorMap(colour);
            // The same map means the same texture object here; the other branch makes a second
            // texture with another path.
            second->setColorMap(c.sameColourMap ? colour : pool.texture("/maps/b.png"));
            OxTexture* opacity = pool.texture("/maps/a_trans.png");
            first->setOpacityMap(opacity);
            second->setOpacityMap(c.sameOpacityMap ? opacity : pool.texture("/maps/b_trans.png"));
        }
        OxColladaMaterialExport materials(document.d);
        ICioMaterial* a = materials.exportMaterial(first);
        ICioMaterial* b = materials.exportMaterial(second);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(document.d.document->GetMaterialCount(), c.documentMaterials);
        // Ties the count to the pointers: one document material must mean that both calls returned
        // the same one.
        EXPECT_EQ(a == b, c.documentMaterials == 1);
        // The material exported first gives its id to the shared one, so the order of the two
        // calls matters.
        EXPECT_STREQ(a->GetId(), "first");
    }
}

TEST_F(ColladaMaterialExportTest, ClassAttributesOnlyInTheOwnProfileAndNoMaterialWithoutDocument)
{
    for (const int profile : {0, 1}) {
        SCOPED_TRACE(profile);
        Pool pool;
        ColladaNodeDocument document;
        document.options.profile = profile;
        OxDefaultMaterial* skin = pool.standard("skin");
        ICioMaterial* exported = OxColladaMaterialExport(document.d).exportMaterial(skin);
        ASSERT_NE(exported, nullptr);
        ICioCustomSettings* settings = exported->GetCustomSettings();
        // Missing settings and a missing key both end as an empty string, and Qt treats a null
        // QString as equal to an empty one, so one comparison covers both.
        const QString className = settings ? QString::fromUtf8(settings->GetString("NuvoraClassName", "")) : QString();
        EXPECT_EQ(className, profile == 0 ? QStringLiteral("OxDefaultMaterial") : QString());
        // The own profile carries the material's properties, the others none.
        EXPECT_EQ(exported->GetPropertyCount(), profile == 0 ? skin->propertyList().size() : 0);
        EXPECT_EQ(OxColladaMaterialExport(document.d).exportMaterial(nullptr), nullptr);
    }
    Pool pool;
    // Nothing has been written with this exporter, so its state holds no document to make the
    // material in, and null is expected.
    OxOXACOLLADAExporter exporter;
    EXPECT_EQ(OxColladaMaterialExport(exporter.state()).exportMaterial(pool.standard("lost")), nullptr);
}

TEST_F(ColladaMaterialExportTest, NamesAndPathsKeepEveryCharacter)
{
    Pool pool;
    ColladaNodeDocument document;
    OxDefaultMaterial* material = pool.standard(QStringLiteral("Peau \u00e9"));
    material->setColorMap(pool.texture(QStringLiteral("/maps/H\u00e4ut.png")));
    ICioMaterial* exported = OxColladaMaterialExport(document.d).exportMaterial(material);
    ASSERT_NE(exported, nullptr);
    // The document makes a valid id from the UTF-8 bytes: one "_" for the space, two for the accented letter.
    EXPECT_STREQ(exported->GetId(), "Peau___");
    // The substitution applies to ids alone; the file name must come back with its accented
    // letter.
    EXPECT_EQ(imagePath(exported->GetDiffuseTexture()), QStringLiteral("/maps/H\u00e4ut.png"));
}

// Maps written as pictures into a scratch folder, and the image folder the
// export collects them into.
class ColladaImageCollectTest : public ColladaExportFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the document exists only while
        // the fixture is ready. The scratch folder is needed for the copy path set below.
        ColladaExportFixture::SetUp();
        document = std::make_unique<ColladaNodeDocument>();
        document->options.copyImages = true;
        document->options.combineAlphaFormat = QStringLiteral("png");
        document->options.imageCopyPath = filePath(QStringLiteral("maps"));
    }
    void TearDown() override
    {
        document.reset();
        ColladaExportFixture::TearDown();
    }

    // A picture of `size` filled with `color`, written under `name`.
    OxTexture* picture(const QString& name, const QColor& color, const QSize& size = QSize(8, 4))
    {
        const QString path = filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        // An opaque format saved as PNG, which is lossless, so single pixels can later be compared
        // for exact equality.
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        // The extension may be the core library's own, which Qt does not know.
        EXPECT_TRUE(image.save(path, "PNG"));
        return pool.texture(path);
    }
    // Sorted by name so the result can be compared with a fixed list; a folder that does not exist
    // gives an empty list.
    QStringList collected() const { return QDir(filePath(QStringLiteral("maps"))).entryList(QDir::Files, QDir::Name); }
    QString exportedPath(OxTexture* texture, OxTexture* alpha)
    {
        // Makes a new exporter for each call, so repeated pairs and names already taken have to be
        // recognised through the document state.
        return imagePath(OxColladaImageExport(document->d).exportImage(texture, alpha));
    }

    Pool pool;
    std::unique_ptr<ColladaNodeDocument> document;
};

TEST_F(ColladaImageCollectTest, CollectedFilesAreNamedByTheirTextureAndAlpha)
{
    OxTexture* skin = picture(QStringLiteral("src/skin.png"), QColor(200, 100, 50));
    // Smaller than the 8 by 4 colour picture, so merging the two has to deal with different sizes.
    OxTexture* trans = picture(QStringLiteral("src/skin_trans.png"), QColor(64, 64, 64), QSize(2, 2));
    OxTexture* veil = picture(QStringLiteral("src/veil.png"), QColor(255, 255, 255));
    OxTexture* native = picture(QStringLiteral("src/wood.kyi"), QColor(10, 20, 30));
    OxTexture* otherSkin = picture(QStringLiteral("other/skin.png"), QColor(1, 2, 3));
    const QString maps = filePath(QStringLiteral("maps")) + QLatin1Char('/');

    document->options.combineAlpha = true;
    // The name is built from both base names, skin and skin_trans, and the extension comes from
    // the combined alpha format.
    EXPECT_EQ(exportedPath(skin, trans), maps + "skin_skin_trans.png");
    EXPECT_EQ(exportedPath(skin, veil), maps + "skin_veil.png") << "a second alpha map gives a second image";
    EXPECT_EQ(exportedPath(skin, trans), maps + "skin_skin_trans.png") << "the same pair is one image";
    EXPECT_EQ(exportedPath(trans, trans), maps + "skin_trans_skin_trans.png") << "an opacity map merged with itself";
    // Without an alpha map the combined format plays no part: the library's own extension is
    // replaced by jpg, not by png.
    EXPECT_EQ(exportedPath(native, nullptr), maps + "wood.jpg");
    EXPECT_EQ(exportedPath(skin, nullptr), maps + "skin.png");
    // The plain name was taken by the call before, so the later texture gets a number. Swapping
    // the two calls would swap the names.
    EXPECT_EQ(exportedPath(otherSkin, nullptr), maps + "skin_1.png") << "a same-named map of another folder";
    EXPECT_EQ(collected(), QStringList({"skin.png", "skin_1.png", "skin_skin_trans.png", "skin_trans_skin_trans.png",
                                        "skin_veil.png", "wood.jpg"}));
    // The names alone would not show a mix-up, so the pixels prove that the second skin neither
    // replaced the first nor was skipped.
    EXPECT_EQ(QImage(maps + "skin_1.png").pixelColor(0, 0), QColor(1, 2, 3));
    EXPECT_EQ(QImage(maps + "skin.png").pixelColor(0, 0), QColor(200, 100, 50));
    // Seven exports, one of them a repeated pair, leave six images.
    EXPECT_EQ(document->d.document->GetImageCount(), 6);
}

TEST_F(ColladaImageCollectTest, AnOpacityMapAsItsOwnAlphaIsInvertedWhenAsked)
{
    OxTexture* trans = picture(QStringLiteral("src/trans.png"), QColor(64, 128, 255));
    document->options.invertAlpha = true;
    document->options.combineAlpha = true;
    const QString path = exportedPath(trans, trans);
    // With inversion on, the map keeps its plain name; the same pairing without inversion was
    // named twice over in the case above.
    EXPECT_EQ(path, filePath(QStringLiteral("maps/trans.png")));
    // Each component is taken from 255: 64 gives 191, 128 gives 127 and 255 gives 0.
    EXPECT_EQ(QImage(path).pixelColor(3, 2), QColor(191, 127, 0));
}

TEST_F(ColladaImageCollectTest, WithoutCollectionTheOwnPathIsNamedAndNothingWritten)
{
    OxTexture* skin = picture(QStringLiteral("src/skin.png"), Qt::red);
    document->options.copyImages = false;
    EXPECT_EQ(exportedPath(skin, skin), skin->getFilename());
    EXPECT_FALSE(QFileInfo::exists(filePath(QStringLiteral("maps"))));
    // An alpha map alone makes no image, since the image stands for the colour texture.
    EXPECT_EQ(OxColladaImageExport(document->d).exportImage(nullptr, skin), nullptr);
}

TEST_F(ColladaImageCollectTest, UnreadableOrUnwritableMapsKeepTheDocumentHonest)
{
    OxTexture* skin = picture(QStringLiteral("src/skin.png"), Qt::red);
    OxTexture* eyes = picture(QStringLiteral("src/eyes.png"), Qt::blue);
    OxTexture* missing = pool.texture(filePath(QStringLiteral("src/missing.png")));
    // A file where the image folder should be.
    QFile blocker(filePath(QStringLiteral("maps")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_EQ(exportedPath(missing, nullptr), QString()) << "an image without a file name";
    const QRegularExpression line(QStringLiteral("could not write the collected map"));
    // Counted after the missing map was exported, so the comparison below covers just the two maps
    // that could not be written.
    const int before = oxtest::readLog().count(line);
    // When the copy fails, the document falls back to the texture's own path, which still names an
    // existing file.
    EXPECT_EQ(exportedPath(skin, nullptr), skin->getFilename());
    EXPECT_EQ(exportedPath(eyes, nullptr), eyes->getFilename());
    // Two maps failed through two separate exporters, so the note that the message was already
    // given must also be held in the document state.
    EXPECT_EQ(oxtest::readLog().count(line), before + 1) << "one line for the export";
}

} // namespace
