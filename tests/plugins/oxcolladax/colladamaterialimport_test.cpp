/*
 * Checks how materials and images of a COLLADA document become scene materials and textures. The
 * fixture holds a document and an import state that points to it and to the test's folder; the
 * cases fill the document through its own interface or load it from generated XML, then run an
 * importer on that state. Choosing a material adds it to a shape or reuses one there, applying
 * channels fills a material that already exists, and looking up a texture resolves a written file
 * name to a file on disk.
 */
#include "colladaimportfixture.h"
#include "colladatestclasses.h"
#include "oxapp.h"
#include "oxcolladaimportdata.h"
#include "oxcolladamaterialimport.h"
#include "oxcontentmgr.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxpolyshape.h"
#include "oxtexture.h"

#include <QDir>
#include <QImage>
#include <QUrl>

namespace {

// Materials and images made in a document in memory, chosen and applied
// with an import state whose document folder is the test's folder.
class ColladaMaterialImportTest : public ColladaImportFixture {
protected:
    void SetUp() override
    {
        ColladaImportFixture::SetUp();
        registerColladaTestClasses();
        *document.Slot() = CioCreateDocument();
        document->NewDocument(nullptr);
        state.document = document;
        state.fileFolder = folder.path();
        // The content folders belong to the application and not to this test, so they are noted
        // here and put back in TearDown; otherwise a changed list would reach later tests.
        savedPoserFolders.clear();
        for (int i = 0; i < content()->getNumPoserDirectories(); ++i)
            savedPoserFolders << content()->getPoserDirectoryPath(i);
    }
    void TearDown() override
    {
        content()->setPoserDirectories(savedPoserFolders);
        // Emptied before the base fixture goes, because the state refers to the document and to
        // the fixture's folder.
        state.clear();
        ColladaImportFixture::TearDown();
    }
    static OxContentMgr* content() { return oxApp->getContentMgr(); }

    ICioMaterial* material(const char* id)
    {
        // The local smart pointer gives up its reference on return, so the returned pointer relies
        // on the document keeping the material.
        CioSmartPtr<ICioMaterial> made;
        document->CreateMaterial(id, made.Slot());
        return made;
    }
    ICioImage* image(const QString& fileName)
    {
        CioSmartPtr<ICioImage> made;
        // The counter gives each image its own id, img1, img2 and so on, even when two images
        // share a file name.
        document->CreateImage(QByteArray("img") + QByteArray::number(++images), made.Slot());
        made->SetFileName(fileName.toUtf8().constData());
        return made;
    }
    // A small picture at `relative` below the test's folder; its full path.
    QString picture(const QString& relative)
    {
        const QString path = filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }
    OxMaterial* chosen(OxShape& shape, const QString& symbol, const OxColladaMaterialBindings& bindings)
    {
        // The importer answers with an index into the shape's materials, which is turned into the
        // material here. The shape is therefore both input, for reuse by name, and output.
        return shape.getMaterial(OxColladaMaterialImport(state).chooseMaterial(symbol, bindings, &shape));
    }

    CioSmartPtr<ICioDocument> document;
    OxColladaImportData state;
    QStringList savedPoserFolders;
    int images = 0;
};

TEST_F(ColladaMaterialImportTest, MaterialsAreNamedReusedAndMadeOfTheClassTheirExtrasName)
{
    OxPolyShape shape;
    // An unbound symbol does not lend its name. The number matches the count of materials the
    // shape already holds: 0 here, 1 on the next line.
    EXPECT_EQ(chosen(shape, QStringLiteral("free"), {})->getName(), QStringLiteral("material_0"));
    EXPECT_EQ(chosen(shape, QStringLiteral("other"), {})->getName(), QStringLiteral("material_1"));
    ICioMaterial* unnamed = material("by_id");
    // A bound material takes the name from the document, here its id, and fills the third place,
    // which is why 3 would be the next number.
    EXPECT_EQ(chosen(shape, QStringLiteral("s"), {{QStringLiteral("s"), unnamed}})->getName(), QStringLiteral("by_id"));
    // "material_3" would be next; a material of a name already present is reused.
    shape.addMaterial(new OxDefaultMaterial(QStringLiteral("material_4")));
    const int before = shape.getNumMaterials();
    EXPECT_EQ(chosen(shape, QStringLiteral("again"), {})->getName(), QStringLiteral("material_4"));
    EXPECT_EQ(shape.getNumMaterials(), before);

    struct Case {
        const char* className;
        bool defaultMaterial;
    };
    // An unknown class and a class that is not a material both fall back to the default material;
    // the third is made as named. The name still comes from the document in each case.
    const Case cases[] = {{"NoSuchClass", true}, {"ColladaTestNode", true}, {"ColladaCountedMaterial", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        ICioMaterial* source = material(c.className);
        source->SetDiffuseColor(0, 0, 1);
        source->GetCustomSettings()->SetString("NuvoraClassName", c.className);
        // A new shape for each case, so no material left from an earlier one can be reused.
        OxPolyShape own;
        OxMaterial* made = chosen(own, QStringLiteral("s"), {{QStringLiteral("s"), source}});
        EXPECT_EQ(made->getName(), QString::fromLatin1(c.className));
        EXPECT_EQ(bool(qobject_cast<OxDefaultMaterial*>(made)), c.defaultMaterial);
        EXPECT_EQ(bool(qobject_cast<ColladaCountedMaterial*>(made)), !c.defaultMaterial);
    }
}

TEST_F(ColladaMaterialImportTest, CommonProfileChannelsFillADefaultMaterialImagesOverColours)
{
    ICioMaterial* source = material("m");
    source->SetAmbientColor(0.2f, 0.4f, 0.6f);
    source->SetDiffuseColor(1, 0.5f, 0);
    // The image takes precedence over the colour set above even though its file does not exist, so
    // the orange must not appear in the result.
    source->SetDiffuseTexture(image(QStringLiteral("missing.png")));
    source->SetReflectiveTexture(image(picture(QStringLiteral("chrome.png"))));
    source->SetReflectiveColor(1, 1, 0);
    source->SetTransparency(0.25f);
    source->SetTransparencyTexture(image(QStringLiteral("maps/alpha.png")));
    // Written after the image was given its name but before the channels are applied, which is
    // when the file is looked up. The relative name counts from the document's folder.
    picture(QStringLiteral("maps/alpha.png"));
    OxDefaultMaterial made;
    // Read before the import, as the same material is filled afterwards.
    const QColor defaultDiffuse = made.getDiffuseColor();
    OxColladaMaterialImport(state).applyMaterialChannels(source, &made);
    // The float components are scaled by 255: 0.2 gives 51, 0.4 gives 102 and 0.6 gives 153.
    EXPECT_EQ(made.getAmbientColor(), QColor(51, 102, 153));
    EXPECT_EQ(made.getAmbientMap(), nullptr);
    // A map whose file is not found leaves the map empty and the colour as it was.
    EXPECT_EQ(made.getColorMap(), nullptr);
    EXPECT_EQ(made.getDiffuseColor(), defaultDiffuse);
    ASSERT_TRUE(made.getReflectionMap());
    EXPECT_EQ(made.getReflectionMap()->getFilename(), filePath(QStringLiteral("chrome.png")));
    ASSERT_TRUE(made.getOpacityMap());
    EXPECT_EQ(made.getOpacityMap()->getFilename(), filePath(QStringLiteral("maps/alpha.png")));
    // Transparency is turned into opacity, 1 - 0.25 = 0.75, and is set even though an opacity map
    // is present.
    EXPECT_FLOAT_EQ(made.getOpacityControl()->getValue(), 0.75f);
}

TEST_F(ColladaMaterialImportTest, ImagesAreFoundAsWrittenBesideTheDocumentOrBelowTheContentFolders)
{
    const QString onDisk = picture(QStringLiteral("poser/Runtime/Textures/skin.png"));
    content()->setPoserDirectories({filePath(QStringLiteral("poser"))});
    picture(QStringLiteral("beside/wood.png"));
    picture(QStringLiteral("bild_\u00e4.png"));
    struct Case {
        QString written;
        QString found;
    };
    // For a path from another machine the part from Runtime on is looked up below the content
    // folder, whatever its case, and the name on disk is returned. In the row with dots that part
    // would climb out of the poser folder to beside/wood.png, which exists, yet nothing may be
    // found. The web address ends in the same existing file and is not resolved either.
    const Case cases[] = {
        {QStringLiteral("C:/old/Runtime/Textures/skin.png"), onDisk},
        {QStringLiteral("D:/x/runtime/textures/skin.png"), onDisk},
        {QStringLiteral("beside/wood.png"), filePath(QStringLiteral("beside/wood.png"))},
        {filePath(QStringLiteral("bild_\u00e4.png")), filePath(QStringLiteral("bild_\u00e4.png"))},
        {QUrl::fromLocalFile(filePath(QStringLiteral("beside/wood.png"))).toString(),
         filePath(QStringLiteral("beside/wood.png"))},
        {QStringLiteral("http://example.org/beside/wood.png"), QString()},
        {QStringLiteral("C:/old/Runtime/Textures/../../../beside/wood.png"), QString()},
        {QString(), QString()},
        {QStringLiteral("elsewhere/nothing.png"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        OxTexture* texture = OxColladaMaterialImport(state).getTexture(image(c.written));
        // A missing texture is written as an empty string, so hits and misses can share one table.
        EXPECT_EQ(texture ? texture->getFilename() : QString(), c.found);
    }
}

TEST_F(ColladaMaterialImportTest, AnImageIsLoadedOnceAndAMissIsLookedUpAgain)
{
    OxColladaMaterialImport import(state);
    ICioImage* shared = image(picture(QStringLiteral("shared.png")));
    OxTexture* first = import.getTexture(shared);
    ASSERT_TRUE(first);
    // With the file gone, a second lookup can succeed only from what the first one kept.
    QFile::remove(filePath(QStringLiteral("shared.png")));
    EXPECT_EQ(import.getTexture(shared), first);

    ICioImage* late = image(QStringLiteral("late.png"));
    EXPECT_EQ(import.getTexture(late), nullptr);
    picture(QStringLiteral("late.png"));
    // The same image and importer now succeed, so the earlier failure was not remembered.
    EXPECT_TRUE(import.getTexture(late));
}

// Each shading model's highlight becomes the material's specular strength,
// colour and glossiness; a lambert or constant effect has none.
TEST_F(ColladaMaterialImportTest, TheShadingModelGivesTheSpecularStrengthAndGlossiness)
{
    // The strength is the largest component and the colour is what remains after dividing by it:
    // 0.5, 0.25, 0 gives strength 0.5 and the colour 1, 0.5, 0, or 255, 128, 0. A black highlight
    // has strength 0 and leaves the default colour. The phong shininess of 102.4 is expected as
    // 102.4 / 128 = 0.8, the blinn value of 0.4 unchanged.
    const struct {
        const char* id;
        const char* program;
        float strength;
        QColor colour;    // invalid: the default material's
        float glossiness; // negative: the default material's
    } cases[] = {
        {"matte", "<lambert><diffuse><color>0.8 0.2 0.2 1</color></diffuse></lambert>", 0.0f, QColor(), -1},
        {"flat", "<constant><emission><color>1 1 1 1</color></emission></constant>", 0.0f, QColor(), -1},
        {"shiny", "<phong><specular><color>0.3 0.3 0.3 1</color></specular><shininess><float>102.4</float></shininess></phong>",
         0.3f, QColor(255, 255, 255), 0.8f},
        {"tinted", "<blinn><specular><color>0.5 0.25 0 1</color></specular><shininess><float>0.4</float></shininess></blinn>",
         0.5f, QColor(255, 128, 0), 0.4f},
        {"dark", "<phong><specular><color>0 0 0 1</color></specular></phong>", 0.0f, QColor(), -1},
    };
    QByteArray effects, materials;
    for (const auto& c : cases) {
        // Each row becomes an effect and a material that refers to it by the id with -fx added, so
        // the ids in the table must be unique.
        effects += QByteArray("<effect id=\"") + c.id + "-fx\"><profile_COMMON><technique sid=\"t\">" + c.program +
                   "</technique></profile_COMMON></effect>";
        materials += QByteArray("<material id=\"") + c.id + "\"><instance_effect url=\"#" + c.id + "-fx\"/></material>";
    }
    const QString path = writeFile(QStringLiteral("models.dae"),
                                   documentText(QByteArray(), defaultAsset(),
                                                "<library_effects>" + effects + "</library_effects><library_materials>" +
                                                    materials + "</library_materials>"));
    // Loaded into the document object the import state already holds, so the state needs no
    // change.
    ASSERT_EQ(document->Load(path.toUtf8().constData()), CIO_OK);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ICioMaterial* source = document->FindMaterial(c.id);
        ASSERT_NE(source, nullptr);
        // The second material is left alone and supplies the defaults for rows that expect no
        // change, so the table need not repeat them.
        OxDefaultMaterial made, untouched;
        OxColladaMaterialImport(state).applyMaterialChannels(source, &made);
        EXPECT_NEAR(made.getSpecularStrength(), c.strength, 1e-3);
        EXPECT_EQ(made.getSpecularColor(), c.colour.isValid() ? c.colour : untouched.getSpecularColor());
        EXPECT_NEAR(made.getGlossinessStrength(), c.glossiness < 0 ? untouched.getGlossinessStrength() : c.glossiness, 1e-3);
    }
}

} // namespace
