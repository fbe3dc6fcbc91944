/*
 * Builds small prop scenes, exports them through the COLLADA exporter, and judges the written file
 * by schema validation, XPath counts, pycollada, assimp, the CIO document API and the program's
 * own importer. The fixture supplies two scenes: four unmorphed props of mixed mesh kinds, and one
 * vase with three morphs. Each test fills the scene, writes a document in profile 0 or 1, and
 * compares what a reader finds with values taken from the live scene or worked out from the mesh
 * formula. Round-trip tests copy those values before clearing the scene, because they then import
 * into the emptied one.
 */
#include "colladaexportfixture.h"
#include "icio.h"
#include "oxcolladaimporter.h"
#include "oxcolladatools.h"
#include "oxdefaultmaterial.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxmap.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxsubdshape.h"
#include "oxtexture.h"
#include "oxtsharedpointer.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Props of every mesh kind with several materials and maps, at fractional
// origins, one turned and one with alternate shapes; and the world-space
// positions of each prop's current mesh.
struct PropRecord {
    // Points into the live scene, so it is of use only until the scene is cleared; tests that
    // import afterwards copy what they need first.
    OxNode* node;
    // Counts the faces of the current shape alone. The lamp has 11 here, although its two
    // alternates add meshes of 7 and 9 faces.
    int faces;
};

// Holds the scene builders and the helpers around export and lookup. A test calls either
// buildScene() or buildMorphedProp() before exporting; both set colourMap and opacityMap, but only
// the first fills props and only the second sets the three morph pointers.
class ColladaPropsFilesTest : public ColladaExportFixture {
protected:
    using Prop = PropRecord;

    // The scene goes first, while the materials its shapes use are still held by this fixture; the
    // fixture's references are dropped next, and the base class tears down last.
    void TearDown() override
    {
        oxScene->clear();
        materials.clear();
        ColladaExportFixture::TearDown();
    }

    // Paints a picture pixel by pixel from a callback and saves it under src/, returning the full
    // path. The file name's extension selects the image format. RGB32 carries no alpha, so an
    // alpha channel found in an exported picture must have been put there by the export.
    QString picture(const QString& name, const QSize& size, const std::function<QColor(int, int)>& color)
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                image.setPixelColor(x, y, color(x, y));
        }
        const QString path = filePath(QStringLiteral("src/") + name);
        // QImage::save does not create missing folders, so the folder has to exist before the
        // save.
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path));
        return path;
    }

    OxTexture* texture(const QString& path)
    {
        // A texture of its own per use, as a scene read from several files
        // has; the material holds the reference.
        return new OxTexture(path);
    }

    // Keeps a shared reference in the fixture besides handing out the raw pointer, so a material
    // lives until TearDown whether or not a shape is using it.
    OxDefaultMaterial* material(const QString& name)
    {
        auto* made = new OxDefaultMaterial(name);
        materials.emplace_back(made);
        return made;
    }

    // Rings of `sides` corners: a cap n-gon, quads around, triangles closing
    // the other end at an apex; materials 0 (cap), 1 (sides), 2 (apex fan).
    static OxPolyMesh* ringMesh(int sides, float radius, OxPolyMesh* mesh)
    {
        // One UV is appended per vertex in the same order, so a vertex index doubles as its UV
        // index and the face loops below can pass v twice. Adding a vertex without its UV would
        // shift every later pair. The last side quad runs from u = (sides - 1) / sides back to 0,
        // as no seam vertex is duplicated.
        auto* uvs = new OxMap(OxMap::Pnt2Map);
        for (int ring = 0; ring < 2; ++ring) {
            for (int i = 0; i < sides; ++i) {
                // The lower ring takes indices 0 to sides - 1 at y = 0 and the upper ring sides to
                // 2 * sides - 1 at y = 1. The apex added after the loop is therefore index 2 *
                // sides. With 6 sides that makes 13 vertices, the apex being number 12.
                const float angle = float(i) / float(sides) * 6.2831853f;
                mesh->addVertex(OxVec3(radius * std::cos(angle), float(ring), radius * std::sin(angle)));
                uvs->appendPnt2Value(OxPnt2(float(i) / float(sides), float(ring)));
            }
        }
        mesh->addVertex(OxVec3(0, 2, 0));
        uvs->appendPnt2Value(OxPnt2(0.5f, 1.0f));
        mesh->setUVList(uvs);
        // A single normal serves the whole mesh, which is why each addFaceEdge call below passes 0
        // as its last index.
        mesh->setNormalArray(1);
        mesh->getNormalsPtr()[0] = OxVec3(0, 1, 0);
        // The faces come to 2 * sides + 1: one cap, then a quad and a triangle per side. Six sides
        // give 13 faces, four give 9. The cap is a true n-gon only from five sides up; with four
        // it is a quad and with three a triangle.
        mesh->beginEdit();
        mesh->activateMaterial(0);
        mesh->startFace();
        // Counts down so that the cap crosses each shared edge in the opposite direction to the
        // side quad next to it, which keeps the winding consistent over the mesh.
        for (int i = sides - 1; i >= 0; --i)
            mesh->addFaceEdge(i, i, 0);
        EXPECT_TRUE(mesh->finishFace());
        for (int i = 0; i < sides; ++i) {
            // Wraps the last side round to the first corner. For 6 sides and i = 5, next is 0, so
            // the quad is 5, 0, 6, 11 and the triangle 11, 6, 12.
            const int next = (i + 1) % sides;
            // Quads and triangles alternate, so the material is activated again before each face;
            // set once outside the loop, it would be right for the first side only.
            mesh->activateMaterial(1);
            mesh->startFace();
            for (int v : {i, next, sides + next, sides + i})
                mesh->addFaceEdge(v, v, 0);
            EXPECT_TRUE(mesh->finishFace());
            mesh->activateMaterial(2);
            mesh->startFace();
            for (int v : {sides + i, sides + next, 2 * sides})
                mesh->addFaceEdge(v, v, 0);
            EXPECT_TRUE(mesh->finishFace());
        }
        mesh->finishEdit();
        return mesh;
    }

    // Creates the pictures, three materials and four props: a can, a twin sharing its mesh, a
    // subdivision dome, and a lamp with two alternate shapes. The tests hard-code numbers that
    // follow from this scene, such as 5 distinct meshes, 3 materials and the collected file names,
    // so a change here has to be carried into them.
    void buildScene()
    {
        colourMap = picture(QStringLiteral("paint.png"), QSize(16, 8), [](int x, int y) { return QColor(x * 15, y * 30, 90); });
        // The opacity picture is a quarter of the colour map's width and height, so combining the
        // two needs scaling. Its left half is grey 40 and its right half 200, which lets a test
        // tell the halves apart after scaling or inversion.
        opacityMap = picture(QStringLiteral("paint_trans.png"), QSize(4, 2),
                             [](int x, int) { return x < 2 ? QColor(40, 40, 40) : QColor(200, 200, 200); });
        const QString ambientMap = picture(QStringLiteral("dust.png"), QSize(4, 4), [](int, int) { return QColor(Qt::gray); });
        const QString reflectionMap =
            picture(QStringLiteral("chrome.png"), QSize(4, 4), [](int, int) { return QColor(Qt::cyan); });

        OxDefaultMaterial* painted = material(QStringLiteral("painted"));
        painted->setColorMap(texture(colourMap));
        painted->setOpacityMap(texture(opacityMap));
        OxDefaultMaterial* rim = material(QStringLiteral("rim"));
        rim->setDiffuseColor(QColor(255, 0, 0));
        rim->setAmbientMap(texture(ambientMap));
        rim->setReflectionMap(texture(reflectionMap));
        // Glass has an opacity map but no colour map, while painted has both. The two use the same
        // opacity picture through separate texture objects.
        OxDefaultMaterial* glass = material(QStringLiteral("glass"));
        glass->setBaseOpacity(0.25f);
        glass->setOpacityMap(texture(opacityMap));

        auto* can = new OxPolyShape(QStringLiteral("can"));
        can->setPolyMesh(ringMesh(6, 1.0f, new OxPolyMesh));
        for (OxMaterial* m : QList<OxMaterial*>{painted, rim, glass})
            can->addMaterial(m);
        OxNode* canNode = addProp(QStringLiteral("can"), {can}, OxVec3(2.7f, -0.2f, 0.4f));
        canNode->getYRotControl()->setValue(30);
        // Six side quads, six apex triangles and the cap: 13 faces.
        props.append({canNode, 6 + 6 + 1});

        // The same mesh at another origin.
        auto* twin = new OxPolyShape(QStringLiteral("twin"));
        twin->setPolyMesh(can->getPolyMesh());
        // The shared mesh uses material indices 0 to 2, but this shape gets one material. The 12
        // side and apex faces therefore have no material of their own, a case that viewOf() marks
        // with "*".
        twin->addMaterial(painted);
        props.append({addProp(QStringLiteral("twin"), {twin}, OxVec3(-1.25f, 0.5f, 0.0f)), 13});

        auto* dome = new OxSubDShape(QStringLiteral("dome"));
        auto* control = new OxSubDMesh;
        ringMesh(4, 2.0f, control);
        dome->setSubDMesh(control);
        dome->addMaterial(rim);
        // The cap square, four side quads and four apex triangles as patches.
        props.append({addProp(QStringLiteral("dome"), {dome}, OxVec3(0.4f, 0.9f, -0.9f)), 9});

        auto* lamp = new OxPolyShape(QStringLiteral("lamp"));
        lamp->setPolyMesh(ringMesh(5, 0.5f, new OxPolyMesh));
        lamp->addMaterial(glass);
        // The first shape in the list is the one the tests take as current; the other two are
        // alternates. They carry one and two materials, which gives the 3 material bindings
        // counted under the lamp's alternates.
        auto* lampOff = new OxPolyShape(QStringLiteral("lamp_off"));
        lampOff->setPolyMesh(ringMesh(3, 0.5f, new OxPolyMesh));
        lampOff->addMaterial(rim);
        auto* lampBroken = new OxPolyShape(QStringLiteral("lamp_broken"));
        lampBroken->setPolyMesh(ringMesh(4, 0.25f, new OxPolyMesh));
        lampBroken->addMaterial(painted);
        lampBroken->addMaterial(glass);
        // Eleven is the five-sided lamp alone: five quads, five triangles and the cap.
        props.append({addProp(QStringLiteral("lamp"), {lamp, lampOff, lampBroken}, OxVec3(1.0f, 2.0f, 3.0f)), 11});
    }

    // Starts from the fixture's options for the profile, lets the optional callback change them,
    // then writes. The callback runs inside this call, so it may capture locals by reference. The
    // exporter is local too, so a test that must set morph or bake lists on it has to create its
    // own. A failed write is recorded but does not stop the test, and the path is returned either
    // way.
    QString exportWith(int profile, const QString& name, const std::function<void(OxFileIOSettings&)>& adjust = {})
    {
        OxFileIOSettings options = profileOptions(profile);
        // An empty std::function tests false; calling one would throw.
        if (adjust)
            adjust(options);
        const QString file = filePath(name);
        OxOXACOLLADAExporter exporter;
        EXPECT_EQ(exporter.write(file, &options), 0U);
        return file;
    }

    // Takes the current shape's vertices in mesh order, which lets callers compare them index by
    // index with an exported position array. For the dome these are the control cage's vertices.
    static QVector<OxVec3> worldPositions(OxNode* node)
    {
        const OxMatrix3 world = node->getWSTransform();
        QVector<OxVec3> positions;
        const OxVertexMesh* mesh = node->getObject()->getCurrentShape()->getGeometry();
        for (const OxVec3& v : mesh->getVertices())
            positions.append(world * v);
        return positions;
    }

    // Returns the trimmed text of the result, so counts are compared as strings such as "5".
    // Callers match elements by local-name() because COLLADA elements sit in an XML namespace,
    // where a plain unprefixed name would find nothing.
    static QString xpath(const QString& file, const QString& expression)
    {
        const OxColladaTools::Result result = OxColladaTools::xpath(file, expression);
        EXPECT_TRUE(result.ok()) << expression.toStdString() << ": " << result.output.toStdString();
        return result.output.trimmed();
    }

    // Gives the morph exactly two deltas: the full offset at the vertex and half of it at the next
    // one, so vertex + 1 must exist in the mesh. Widen, for example, moves vertex 0 by (0.5, 0, 0)
    // and vertex 1 by (0.25, 0, 0). The unequal offsets reveal swapped indices.
    OxMorph* addMorph(OxObject* object, const QString& name, int vertex, const OxVec3& delta)
    {
        // The morph is created for the base mesh's vertex count, 9 for the vase, although it moves
        // two of them.
        auto* deltas = new OxMorphDeltas(name, object->getCurrentShape()->getGeometry()->getVertices().size());
        deltas->addDelta(vertex, delta);
        deltas->addDelta(vertex + 1, delta * 0.5f);
        auto* morph = new OxMorph(deltas);
        morph->setName(name);
        object->addModifier(morph);
        return morph;
    }

    // A vase with three morphs, "Widen" (keyed), "Lift" (driven by Widen
    // through an ERC link) and "Dent" (at 0.5), and a material whose "Bump"
    // is mapped.
    OxNode* buildMorphedProp()
    {
        colourMap = picture(QStringLiteral("paint.png"), QSize(4, 4), [](int x, int) { return QColor(x * 60, 20, 20); });
        opacityMap = picture(QStringLiteral("paint_trans.png"), QSize(4, 4), [](int, int) { return QColor(Qt::gray); });
        OxDefaultMaterial* skin = material(QStringLiteral("skin"));
        skin->setOpacityMap(texture(opacityMap));
        // Mapped to the colour picture, while the material's opacity map uses the other one, so a
        // test can tell which image the exported property names.
        auto* bump = new OxFloatProperty(QStringLiteral("Bump"), true);
        bump->setIsMappable(true);
        bump->setMap(texture(colourMap));
        EXPECT_EQ(skin->addProperty(bump), 0);
        auto* vase = new OxPolyShape(QStringLiteral("vase"));
        vase->setPolyMesh(ringMesh(4, 1.0f, new OxPolyMesh));
        vase->addMaterial(skin);
        OxNode* node = addProp(QStringLiteral("vase"), {vase}, OxVec3(0.5f, 0, 0));
        OxObject* object = node->getObject();
        // The three morphs touch separate vertex pairs, 0 and 1, 4 and 5, 6 and 7, so no vertex
        // mixes two of them. The order in which they are added is the order the tests expect for
        // targets and weights.
        widen = addMorph(object, QStringLiteral("Widen"), 0, OxVec3(0.5f, 0, 0));
        widen->getValueChannel()->setValue(0, 0.25f);
        widen->getValueChannel()->setValue(4800, 1.0f);
        lift = addMorph(object, QStringLiteral("Lift"), 4, OxVec3(0, 1, 0));
        // With Widen at 0.25 at time 0, the link gives Lift 0.25 * 2 + 0 = 0.5. The exported
        // weights are expected to read 0.25, 0.5, 0.5.
        lift->getValueChannel()->insertController(new OxERCLink(widen->getValueChannel(), 2.0f, 0.0f));
        dent = addMorph(object, QStringLiteral("Dent"), 6, OxVec3(0, 0, -0.5f));
        dent->getValueChannel()->setValue(0.5f);
        return node;
    }

    // The three morph pointers stay null until buildMorphedProp() runs, and must not be followed
    // once the scene has been cleared.
    OxMorph* widen = nullptr;
    OxMorph* lift = nullptr;
    OxMorph* dent = nullptr;
    std::vector<OxTSharedPointer<OxDefaultMaterial>> materials;
    // Kept in the order the props were added; the generic profile test pairs entry i with geometry
    // i of the document.
    QVector<Prop> props;
    QString colourMap;
    QString opacityMap;
};

// For the scene of buildScene() this is 13 + 13 + 9 + 11 = 46.
int totalFaces(const QVector<PropRecord>& props)
{
    int faces = 0;
    for (const auto& prop : props)
        faces += prop.faces;
    return faces;
}

TEST_F(ColladaPropsFilesTest, GenericProfilePlacesEveryMeshWhereTheSceneHasIt)
{
    buildScene();
    const QString file = exportWith(1, QStringLiteral("props.dae"));
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    const OxColladaTools::Result info = OxColladaTools::assimpRawInfo(file);
    ASSERT_TRUE(info.ok()) << info.output.toStdString();
    const QRegularExpression faces(QStringLiteral("Faces:\\s+(\\d+)"));
    const QRegularExpression materialCount(QStringLiteral("Materials:\\s+(\\d+)"));
    // Without a match captured(1) is empty and toInt() gives 0, so changed wording in the tool's
    // output fails the check instead of passing unnoticed.
    EXPECT_EQ(faces.match(info.output).captured(1).toInt(), totalFaces(props)) << info.output.toStdString();
    EXPECT_EQ(materialCount.match(info.output).captured(1).toInt(), 3) << info.output.toStdString();

    const QJsonObject bound = OxColladaTools::pyColladaBoundGeometry(file);
    EXPECT_TRUE(bound.value("errors").toArray().isEmpty()) << QJsonDocument(bound).toJson().toStdString();
    const QJsonArray geometries = bound.value("geometries").toArray();
    // One bound geometry per prop: the twin counts separately from the can, and the lamp's
    // alternates do not appear. The sizes must agree before the loop indexes both lists with i.
    ASSERT_EQ(geometries.size(), props.size()) << QJsonDocument(bound).toJson().toStdString();
    QMap<QString, QString> imageOfMaterial;
    for (int i = 0; i < props.size(); ++i) {
        SCOPED_TRACE(props[i].node->getName().toStdString());
        const QJsonObject geometry = geometries[i].toObject();
        EXPECT_EQ(geometry.value("geometry").toString(), props[i].node->getName() + QStringLiteral("-geom"));
        const QJsonArray positions = geometry.value("positions").toArray();
        const QVector<OxVec3> expected = worldPositions(props[i].node);
        // Positions arrive as a flat list of x, y, z, so the can's 13 vertices make 39 numbers.
        // The check is fatal because the loop below would otherwise index past the end.
        ASSERT_EQ(positions.size(), expected.size() * 3);
        for (int v = 0; v < expected.size(); ++v) {
            EXPECT_NEAR(positions[3 * v].toDouble(), expected[v].x, 1e-4) << v;
            EXPECT_NEAR(positions[3 * v + 1].toDouble(), expected[v].y, 1e-4) << v;
            EXPECT_NEAR(positions[3 * v + 2].toDouble(), expected[v].z, 1e-4) << v;
        }
        for (const QJsonValue& primitive : geometry.value("primitives").toArray()) {
            const QJsonObject p = primitive.toObject();
            EXPECT_FALSE(p.value("material").isNull()) << "every primitive has its material bound";
            if (p.contains("image")) {
                // Keyed by material, so the can and the twin, both using painted, leave a single
                // entry. The size check after the loop then shows that no other material was given
                // an image.
                imageOfMaterial.insert(p.value("material").toString(), p.value("image").toString());
                EXPECT_EQ(p.value("texcoord").toString(), QStringLiteral("UVSET0"));
            }
        }
    }
    // The image is expected as a path relative to the document's own folder, not as the absolute
    // path the texture was created with.
    EXPECT_EQ(imageOfMaterial.value("painted"), QFileInfo(file).dir().relativeFilePath(colourMap));
    EXPECT_EQ(imageOfMaterial.size(), 1);
}

// Checks the structure that profile 0 writes for shared meshes and alternate shapes: a mesh used
// by two props appears once in the library, and the lamp's other shapes are listed under its node.
TEST_F(ColladaPropsFilesTest, OwnProfileSharesMeshesAndListsAlternates)
{
    buildScene();
    const QString file = exportWith(0, QStringLiteral("props0.dae"));
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    EXPECT_EQ(xpath(file, "count(//*[local-name()='library_geometries']/*[local-name()='geometry'])"), "5")
        << "can and twin share one mesh; two alternates of the lamp";
    const QString altGeoms = "//*[local-name()='node'][@name='lamp']//*[local-name()='alt_geoms']";
    EXPECT_EQ(xpath(file, "count(" + altGeoms + "/*)"), "2");
    // One binding for lamp_off and two for lamp_broken, matching the materials each was given.
    EXPECT_EQ(xpath(file, "count(" + altGeoms + "//*[local-name()='instance_material'])"), "3");
    EXPECT_NE(xpath(file, "count(" + altGeoms + "//*[@url='#lamp_alt_lamp_off-geom'])"), "0");
    EXPECT_NE(xpath(file, "count(" + altGeoms + "//*[@url='#lamp_alt_lamp_broken-geom'])"), "0");
}

// Collects the maps into a folder and reads the pictures back with Pillow. The first part merges
// the opacity map into the colour map's alpha in two formats; the second keeps the maps apart and
// inverts the opacity map.
TEST_F(ColladaPropsFilesTest, CollectedMapsCombineOrInvertTheirAlpha)
{
    buildScene();
    for (const QString& format : {QStringLiteral("png"), QStringLiteral("tiff")}) {
        SCOPED_TRACE(format.toStdString());
        // Each run gets its own folder, so the listing below holds that run's files alone.
        const QString folder = filePath(QStringLiteral("maps_") + format);
        exportWith(1, QStringLiteral("combined_%1.dae").arg(format), [&](OxFileIOSettings& options) {
            options.setBoolValue(QStringLiteral("CopyImagesToFolder"), true);
            options.setStringValue(QStringLiteral("ImageCopyPath"), folder);
            options.setBoolValue(QStringLiteral("CombineAlphaImageIntoDiffuse"), true);
            options.setStringValue(QStringLiteral("CombineAlphaImageIntoDiffuseExt"), format);
        });
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        // The merged picture is named after both sources. The listing is sorted by name, which
        // makes comparison with a literal list possible. A separate paint_trans file is not
        // expected here, although glass uses that picture without a colour map.
        EXPECT_EQ(files, QStringList({"chrome.png", "dust.png", "paint_paint_trans." + format})) << files.join(' ').toStdString();
        // Samples two points in each half of the 16 by 8 result, well away from the step at x = 8,
        // so smoothing during scaling cannot affect them. Column 1 falls in the opacity map's left
        // half (40) and column 14 in its right half (200).
        const QString script = QStringLiteral(
            "import json, sys\n"
            "from PIL import Image\n"
            "picture = Image.open(sys.argv[1])\n"
            "alpha = picture.convert('RGBA').getchannel('A')\n"
            "print(json.dumps({'size': list(picture.size), 'bands': list(picture.getbands()),\n"
            "                  'alpha': [alpha.getpixel((x, y)) for x, y in ((1, 1), (1, 6), (14, 1), (14, 6))]}))\n");
        const oxtest::ProcessResult pil = oxtest::runProgram(
            QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, folder + "/paint_paint_trans." + format});
        ASSERT_EQ(pil.exitCode, 0) << pil.error.toStdString();
        const QJsonObject read = QJsonDocument::fromJson(pil.output.toUtf8()).object();
        EXPECT_EQ(read.value("size").toArray(), QJsonArray({16, 8}));
        // Checked separately because converting to RGBA adds an alpha channel to a picture that
        // has none; this shows that the file itself carries one.
        EXPECT_TRUE(read.value("bands").toArray().contains(QStringLiteral("A"))) << pil.output.toStdString();
        EXPECT_EQ(read.value("alpha").toArray(), QJsonArray({40, 40, 200, 200})) << pil.output.toStdString();
    }

    const QString folder = filePath(QStringLiteral("maps_inverted"));
    exportWith(1, QStringLiteral("inverted.dae"), [&](OxFileIOSettings& options) {
        options.setBoolValue(QStringLiteral("CopyImagesToFolder"), true);
        options.setStringValue(QStringLiteral("ImageCopyPath"), folder);
        options.setBoolValue(QStringLiteral("InvertAlphaImage"), true);
    });
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              QStringList({"chrome.png", "dust.png", "paint.png", "paint_trans.png"}));
    // Reads one pixel from each half of the 4 by 2 picture. Inverted, 40 becomes 255 - 40 = 215
    // and 200 becomes 255 - 200 = 55.
    const QString script = QStringLiteral("import sys\n"
                                          "from PIL import Image\n"
                                          "picture = Image.open(sys.argv[1]).convert('L')\n"
                                          "print(picture.getpixel((0, 0)), picture.getpixel((3, 1)))\n");
    const oxtest::ProcessResult pil =
        oxtest::runProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, folder + "/paint_trans.png"});
    ASSERT_EQ(pil.exitCode, 0) << pil.error.toStdString();
    EXPECT_EQ(pil.output.trimmed(), QStringLiteral("215 55")) << "the inverse of 40 and 200";
}

// Checks the sparse form twice: first the XML, where lists of ids must name sources that exist,
// then the same file loaded through the CIO API, where indices and offsets are compared with the
// scene's deltas.
TEST_F(ColladaPropsFilesTest, MorphsBecomeSparseTargetsWithTheSceneDeltas)
{
    buildMorphedProp();
    const QString file = exportWith(0, QStringLiteral("morphs.dae"));
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    const QString extra = QStringLiteral("//*[local-name()='morph_extra']");
    // The %1 is filled in later with "targets" or "indices", the two id lists that run in
    // parallel.
    const QString source = extra + QStringLiteral("/*[local-name()='source'][@id='vase_morph-sparse-morph-%1']");
    EXPECT_EQ(xpath(file, "count(" + extra + ")"), "1");
    EXPECT_EQ(xpath(file, "string(" + source.arg("targets") + "/*[local-name()='IDREF_array']/@count)"), "3");
    EXPECT_EQ(xpath(file, "normalize-space(" + source.arg("targets") + "/*[local-name()='IDREF_array'])"),
              "Widen-vase_morph Lift-vase_morph Dent-vase_morph");
    // Each index source listed is written beside the list.
    const QString indexIds = xpath(file, "normalize-space(" + source.arg("indices") + "/*[local-name()='IDREF_array'])");
    const QStringList ids = indexIds.split(' ', Qt::SkipEmptyParts);
    ASSERT_EQ(ids.size(), 3) << indexIds.toStdString();
    for (const QString& id : ids)
        EXPECT_EQ(xpath(file, "count(" + extra + "/*[local-name()='source'][@id='" + id + "']/*[local-name()='int_array'])"), "1")
            << id.toStdString();
    // The material's mapped property names its image.
    const QString bump = "//*[local-name()='material'][@name='skin']//*[local-name()='property'][@sid='Bump']";
    EXPECT_EQ(xpath(file, "count(" + bump + ")"), "1");
    // Follows the reference by hand: the mapping holds "#" plus an image id, and that image's text
    // must contain paint.png. The opacity picture's name, paint_trans.png, does not contain that
    // string, so it cannot match by mistake.
    EXPECT_EQ(xpath(file, "count(//*[local-name()='image'][concat('#', @id) = " + bump +
                              "/*[local-name()='mapping']/@image][contains(., 'paint.png')])"),
              "1");

    CioSmartPtr<ICioDocument> document;
    *document.Slot() = CioCreateDocument();
    ASSERT_EQ(document->NewDocument(nullptr), CIO_OK);
    ASSERT_EQ(document->Load(file.toUtf8().constData()), CIO_OK);
    ICioMorph* morph = document->FindMorph("vase_morph");
    ASSERT_NE(morph, nullptr);
    ASSERT_EQ(morph->GetSparseTargetCount(), 3);
    // Must list the morphs in the order they were added to the object, since target i of the
    // document is compared with entry i.
    const OxMorph* scene[] = {widen, lift, dent};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(scene[i]->getName().toStdString());
        const OxMorphDeltas* deltas = scene[i]->getDeltas();
        // Offsets and indices are parallel: entry d of one belongs to entry d of the other. For
        // Widen, entry 0 is vertex 0 with (0.5, 0, 0) and entry 1 is vertex 1 with (0.25, 0, 0).
        // Both counts must be 2, not the mesh's 9 vertices.
        ICioFloat3Source* offsets = morph->GetSparseTarget(i)->GetPositions();
        ICioIntSource* indices = morph->GetSparseTargetIndices(i);
        ASSERT_NE(offsets, nullptr);
        ASSERT_NE(indices, nullptr);
        ASSERT_EQ(offsets->GetCount(), deltas->getNumDeltas());
        ASSERT_EQ(indices->GetCount(), deltas->getNumDeltas());
        for (int d = 0; d < deltas->getNumDeltas(); ++d) {
            float x = 0, y = 0, z = 0;
            offsets->GetValue(d, &x, &y, &z);
            EXPECT_EQ(indices->GetValue(d), deltas->getDeltaIndex(d));
            EXPECT_FLOAT_EQ(x, deltas->getDeltaVec(d).x);
            EXPECT_FLOAT_EQ(y, deltas->getDeltaVec(d).y);
            EXPECT_FLOAT_EQ(z, deltas->getDeltaVec(d).z);
        }
    }
}

// The generic profile writes a prop's morphs as a standard morph controller
// whose targets are whole geometries with the base's vertices and faces:
// pycollada and assimp read them, and so does this program's import, with
// the scene's deltas and weights; only the own profile's sparse form is
// named in the export's warning.
TEST_F(ColladaPropsFilesTest, GenericProfileMorphsAreWholeTargetsThatOtherReadersAndTheImportRead)
{
    OxNode* node = buildMorphedProp();
    const int vertexCount = node->getObject()->getCurrentShape()->getGeometry()->getNumVertices();
    // What the import is to give back, kept past the scene's clearing.
    struct Kept {
        QString name;
        QVector<int> vertices;
        QVector<OxVec3> deltas;
    };
    // Plain copies of names, indices and offsets; the morph pointers themselves cannot serve once
    // the scene is cleared for the import.
    QVector<Kept> kept;
    for (const OxMorph* morph : {widen, lift, dent}) {
        Kept entry{morph->getName(), {}, {}};
        for (int d = 0; d < morph->getDeltas()->getNumDeltas(); ++d) {
            entry.vertices << morph->getDeltas()->getDeltaIndex(d);
            entry.deltas << morph->getDeltas()->getDeltaVec(d);
        }
        kept << entry;
    }
    // The log's length before the export; cutting the later log at this point leaves only what the
    // export added.
    const int logged = oxtest::readLog().size();
    const QString file = exportWith(1, QStringLiteral("whole.dae"), [](OxFileIOSettings& options) {
        options.setBoolValue(QStringLiteral("SparseMorphs"), false);
        options.setBoolValue(QStringLiteral("UseModifierLists"), false);
    });
    EXPECT_TRUE(oxtest::readLog().mid(logged).split(QLatin1Char('\n')).filter(QStringLiteral("Warning: ")).isEmpty());
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    const QString morph = QStringLiteral("//*[local-name()='morph']");
    EXPECT_EQ(xpath(file, "normalize-space(" + morph + "/*[local-name()='source']/*[local-name()='IDREF_array'])"),
              "Widen-vase_morph Lift-vase_morph Dent-vase_morph");
    EXPECT_EQ(xpath(file, "normalize-space(" + morph + "/*[local-name()='source']/*[local-name()='float_array'])"),
              "0.25 0.5 0.5");
    for (const char* id : {"vase-geom", "Widen-vase_morph", "Lift-vase_morph", "Dent-vase_morph"}) {
        SCOPED_TRACE(id);
        // The first source of each mesh is expected to hold its positions. A whole target repeats
        // all 9 vertices, so the count is 27 for the base and for each morph alike.
        const QString geometry = QStringLiteral("//*[local-name()='geometry'][@id='%1']/*[local-name()='mesh']").arg(id);
        EXPECT_EQ(xpath(file, "string(" + geometry + "/*[local-name()='source'][1]/*[local-name()='float_array']/@count)"),
                  QString::number(3 * vertexCount));
        EXPECT_EQ(xpath(file, "count(" + geometry +
                                  "/*[local-name()='polylist' or local-name()='triangles' or "
                                  "local-name()='polygons'])"),
                  xpath(file, "count(//*[local-name()='geometry'][@id='vase-geom']/*[local-name()='mesh']/*[local-name()="
                              "'polylist' or local-name()='triangles' or local-name()='polygons'])"));
    }

    if (OxColladaTools::hasPyCollada()) {
        const QJsonObject read = OxColladaTools::pyColladaGeometry(file);
        EXPECT_TRUE(read.value("errors").toArray().isEmpty()) << QJsonDocument(read).toJson().toStdString();
        const QJsonArray morphs = read.value("morphs").toArray();
        ASSERT_EQ(morphs.size(), 1) << QJsonDocument(read).toJson().toStdString();
        EXPECT_EQ(morphs[0].toObject().value("targets").toArray().size(), 3);
    }
    if (OxColladaTools::hasAssimp()) {
        const OxColladaTools::Result info = OxColladaTools::assimpInfo(file);
        EXPECT_TRUE(info.ok()) << info.output.toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Meshes:\\s*[1-9]"), QRegularExpression::MultilineOption)
                        .match(info.output)
                        .hasMatch())
            << info.output.toStdString();
    }

    // The import must start from an empty scene, or findNode() could return the original vase and
    // the comparison would prove nothing.
    oxScene->clear();
    OxCOLLADAImporter importer;
    ASSERT_EQ(importer.read(file, OxFileIOSettings()), 0U);
    OxNode* imported = oxScene->findNode(QStringLiteral("vase"));
    ASSERT_TRUE(imported && imported->getObject());
    for (const Kept& original : qAsConst(kept)) {
        SCOPED_TRACE(original.name.toStdString());
        auto* read = qobject_cast<OxMorph*>(imported->getObject()->findModifier(original.name));
        ASSERT_NE(read, nullptr);
        // Each target in the file holds all 9 vertices, so the importer has to leave out the 7
        // that do not move to arrive at the 2 deltas the scene had.
        ASSERT_EQ(read->getDeltas()->getNumDeltas(), original.vertices.size());
        for (int d = 0; d < original.vertices.size(); ++d) {
            EXPECT_EQ(read->getDeltas()->getDeltaIndex(d), original.vertices[d]);
            // Whole targets store positions, so a delta comes back as a difference of two floats;
            // hence a small tolerance instead of equality.
            EXPECT_LT((read->getDeltas()->getDeltaVec(d) - original.deltas[d]).length(), 1e-5f);
        }
    }
    EXPECT_FLOAT_EQ(
        qobject_cast<OxMorph*>(imported->getObject()->findModifier(QStringLiteral("Dent")))->getValueChannel()->getValue(), 0.5f);
}

// Lists Widen and Lift for export and Dent for baking. The first two must appear as target
// geometries, while Dent must have none and show up as moved vertices in the base mesh instead.
TEST_F(ColladaPropsFilesTest, ModifierListsChooseTargetsAndBakedMorphs)
{
    OxNode* node = buildMorphedProp();
    QVector<OxVec3> expected;
    for (const OxVec3& v : node->getObject()->getCurrentShape()->getGeometry()->getVertices())
        expected.append(v);
    // Dent's weight is 0.5, so baking adds half of each delta: vertex 6 moves by -0.25 in z and
    // vertex 7 by -0.125. The unbaked morphs must not shift the base, so they are left out of the
    // sum.
    for (int d = 0; d < dent->getDeltas()->getNumDeltas(); ++d)
        expected[dent->getDeltas()->getDeltaIndex(d)] += dent->getDeltas()->getDeltaVec(d) * 0.5f;

    // The own profile ignores the lists, so the generic one is used.
    OxFileIOSettings options = profileOptions(1);
    options.setBoolValue(QStringLiteral("UseModifierLists"), true);
    OxOXACOLLADAExporter exporter;
    exporter.setMorphList(QObjectList{widen, lift});
    exporter.setBakeList(QObjectList{dent});
    const QString file = filePath(QStringLiteral("lists.dae"));
    ASSERT_EQ(exporter.write(file, &options), 0U);

    const QString target = "count(//*[local-name()='geometry'][@id='%1-vase_morph'])";
    EXPECT_EQ(xpath(file, target.arg("Widen")), "1");
    EXPECT_EQ(xpath(file, target.arg("Lift")), "1");
    EXPECT_EQ(xpath(file, target.arg("Dent")), "0");
    // pycollada binds no geometry under a morph controller, so the base
    // geometry is read from the library; it is written relative to the origin.
    const QJsonObject read = OxColladaTools::pyColladaGeometry(file);
    // Stays empty if no geometry has the wanted id, in which case the size check below fails and
    // prints what was read.
    QJsonArray positions;
    for (const QJsonValue& geometry : read.value("geometries").toArray()) {
        if (geometry.toObject().value("id").toString() == QStringLiteral("vase-geom"))
            positions = geometry.toObject().value("sources").toObject().value("vase-geom-positions-array").toArray();
    }
    ASSERT_EQ(positions.size(), expected.size() * 3) << QJsonDocument(read).toJson().toStdString();
    for (int v = 0; v < expected.size(); ++v) {
        const OxVec3 placed = expected[v] - node->getOrigin();
        EXPECT_NEAR(positions[3 * v].toDouble(), placed.x, 1e-4) << v;
        EXPECT_NEAR(positions[3 * v + 1].toDouble(), placed.y, 1e-4) << v;
        EXPECT_NEAR(positions[3 * v + 2].toDouble(), placed.z, 1e-4) << v;
    }
}

// Runs the same lists, with Lift in neither of them, through both profiles and expects one warning
// from each, about a different matter.
TEST_F(ColladaPropsFilesTest, ModifierListsNameTheMorphsTheyLeaveOutInOneWarning)
{
    buildMorphedProp();
    // The patterns are regular expressions, so dots and parentheses are escaped. The closing $
    // ties each to the end of the line, so an additional name in the list would fail, while
    // whatever the log puts before the file name is free.
    const struct {
        int profile;
        const char* warning; // empty: none
    } cases[] = {
        {1, "lists\\.dae: 1 morph\\(s\\) of props left out, neither exported nor baked by the modifier lists: vase: Lift\\.$"},
        // The own profile exports every morph whatever the lists say, in its sparse form.
        {0, "lists\\.dae: 1 prop morph controller\\(s\\) written with sparse targets that only this program reads: "
            "vase_morph\\.$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        OxFileIOSettings options = profileOptions(c.profile);
        options.setBoolValue(QStringLiteral("UseModifierLists"), true);
        OxOXACOLLADAExporter exporter;
        exporter.setMorphList(QObjectList{widen});
        exporter.setBakeList(QObjectList{dent});
        const int logged = oxtest::readLog().size();
        ASSERT_EQ(exporter.write(filePath(QStringLiteral("lists.dae")), &options), 0U);
        // Looks only at the part of the log written by this round, so the first case's warning is
        // not counted in the second.
        const QStringList warnings = oxtest::readLog().mid(logged).split(QLatin1Char('\n')).filter(QStringLiteral("Warning: "));
        if (!*c.warning) {
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        ASSERT_EQ(warnings.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(QRegularExpression(QLatin1String(c.warning)).match(warnings.first()).hasMatch())
            << warnings.first().toStdString();
    }
}

// What a prop shows, for comparing a prop with its imported copy: per face
// its material, corner positions in world space and UVs (sorted, so that
// neither face nor corner order matters), and per material its diffuse
// colour and the file names of its maps.
struct PropView {
    // In mesh order, unlike the faces, so the import is also held to keeping the vertex order.
    QVector<OxVec3> positions;
    int faces = 0;
    // Each face's material by its corners; "*" for a material index the
    // shape has no material for (the exporter writes it as it may).
    QMultiMap<QString, QString> faceMaterials;
    // This map and the next are keyed by material name, so two materials of one shape sharing a
    // name would fall together.
    QMap<QString, QColor> diffuse;
    QMap<QString, QStringList> maps;
    // The shapes' names, the current one's left out: an instance carries no
    // shape name, so the node's own shape comes back as "geom".
    QStringList shapes;
    // Index of the current shape among all the node's shapes, or -1 if it is not found among them.
    int current = -1;
    bool subdivided = false;
};

// Turns a corner into text so that faces can be matched by sorted strings. Rounding to 3 and 4
// decimals absorbs small float differences. A value such as -0.00004 would print as "-0.000" and
// differ from "0.000", so the sign of a rounded zero is removed.
QString cornerKey(const OxVec3& p, const OxPnt2& uv)
{
    return QStringLiteral("(%1 %2 %3 / %4 %5)")
        .arg(p.x, 0, 'f', 3)
        .arg(p.y, 0, 'f', 3)
        .arg(p.z, 0, 'f', 3)
        .arg(uv.x, 0, 'f', 4)
        .arg(uv.y, 0, 'f', 4)
        .replace(QStringLiteral("-0.000"), QStringLiteral("0.000"));
}

// Reads the current shape of a node into a PropView of plain values, so the result outlives the
// scene. Used on both the original and the imported prop, it applies the same rounding and sorting
// to each. The node must have an object whose current geometry is a poly mesh with UVs, as these
// are used without a check.
PropView viewOf(OxNode* node)
{
    PropView view;
    const OxObject* object = node->getObject();
    const OxShape* shape = object->getCurrentShape();
    for (int i = 0; i < object->getNumShapes(); ++i) {
        if (object->getShape(i) == shape)
            view.current = i;
        else
            view.shapes << object->getShape(i)->getName();
    }
    // Null for any other kind of shape, so the pointer turned into a bool answers whether this is
    // a subdivision shape.
    view.subdivided = qobject_cast<const OxSubDShape*>(shape);
    const auto* mesh = qobject_cast<const OxPolyMesh*>(shape->getGeometry());
    const OxMatrix3 world = node->getWSTransform();
    const QVector<OxVec3>& vertices = mesh->getVertices();
    for (const OxVec3& v : vertices)
        view.positions << world * v;
    const OxMap* uvs = mesh->getUVs();
    // Shared by the three face stores below. Sorting the corner texts makes the key independent of
    // the corner the face starts at.
    auto addFace = [&](int material, int count, const int* vertex, const int* uv) {
        QStringList corners;
        for (int c = 0; c < count; ++c)
            corners << cornerKey(world * vertices[vertex[c]], uvs->getPnt2Value(uv[c]));
        corners.sort();
        const OxMaterial* m = shape->getMaterial(material);
        view.faceMaterials.insert(corners.join(QLatin1Char(' ')), m ? m->getName() : QStringLiteral("*"));
        ++view.faces;
    };
    // Triangles, quads and larger polygons are stored separately, so all three have to be walked.
    // The can splits into 6 triangles, 6 quads and 1 polygon; the dome's four-sided cap counts
    // among the quads.
    for (int i = 0; i < mesh->getNumTris(); ++i)
        addFace(mesh->getTrisPtr()[i].material, 3, mesh->getTrisPtr()[i].vertex, mesh->getTrisPtr()[i].uv);
    for (int i = 0; i < mesh->getNumQuads(); ++i)
        addFace(mesh->getQuadsPtr()[i].material, 4, mesh->getQuadsPtr()[i].vertex, mesh->getQuadsPtr()[i].uv);
    for (int i = 0; i < mesh->getNumPolys(); ++i) {
        const OxPolygon& polygon = mesh->getPolysPtr()[i];
        // Larger polygons keep their corners in common arrays; first is the offset and count the
        // length, and the same offset serves for vertices and UVs.
        addFace(polygon.material, polygon.count, mesh->getPolyVerticesPtr() + polygon.first,
                mesh->getPolyUVsPtr() + polygon.first);
    }
    for (int i = 0; i < shape->getNumMaterials(); ++i) {
        const auto* material = qobject_cast<const OxDefaultMaterial*>(shape->getMaterial(i));
        if (!material)
            continue;
        view.diffuse.insert(material->getName(), material->getDiffuseColor());
        QStringList files;
        // The order is fixed and a missing map adds an empty string, so the same position always
        // means the same kind of map when two lists are compared.
        for (const OxTexture* map :
             {material->getColorMap(), material->getOpacityMap(), material->getAmbientMap(), material->getReflectionMap()})
            files << (map ? map->getFilename() : QString());
        view.maps.insert(material->getName(), files);
    }
    return view;
}

// The props exported in either profile and imported into an empty scene
// come back where they were, with their faces, UVs, materials and maps; in
// the own profile the lamp's alternate shapes come back in order.
TEST_F(ColladaPropsFilesTest, ExportedPropsImportAsTheSceneHadThem)
{
    buildScene();
    QMap<QString, PropView> original;
    for (const Prop& prop : qAsConst(props))
        original.insert(prop.node->getName(), viewOf(prop.node));
    // Both exports are written while the scene is still full. The profile number is used as index
    // into this array, so profile 0 must stay first.
    const QString files[] = {exportWith(0, QStringLiteral("props0.dae")), exportWith(1, QStringLiteral("props1.dae"))};
    oxScene->clear();
    for (int profile : {0, 1}) {
        SCOPED_TRACE(profile);
        // Clears the previous round's import too; otherwise the second import would meet nodes of
        // the same names.
        oxScene->clear();
        OxCOLLADAImporter importer;
        ASSERT_EQ(importer.read(files[profile], OxFileIOSettings()), 0U);
        for (auto it = original.cbegin(); it != original.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            OxNode* imported = oxScene->findNode(it.key());
            ASSERT_TRUE(imported && imported->getObject());
            const PropView view = viewOf(imported);
            ASSERT_EQ(view.positions.size(), it->positions.size());
            for (int v = 0; v < it->positions.size(); ++v)
                EXPECT_LT((view.positions[v] - it->positions[v]).length(), 1e-4f) << v;
            EXPECT_EQ(view.faces, it->faces);
            // A multimap's keys come sorted and with repeats, so equal lists mean the same faces
            // in the same places with the same UVs, whatever order they were stored in.
            ASSERT_EQ(view.faceMaterials.keys(), it->faceMaterials.keys());
            for (auto face = it->faceMaterials.cbegin(); face != it->faceMaterials.cend(); ++face) {
                // Faces whose material index had no material on the original shape, such as the
                // twin's sides, may come back with any name; their geometry was already compared
                // through the keys.
                if (face.value() != QLatin1String("*")) {
                    EXPECT_TRUE(view.faceMaterials.contains(face.key(), face.value())) << face.key().toStdString();
                }
            }
            for (const QString& name : it->diffuse.keys()) {
                ASSERT_TRUE(view.diffuse.contains(name)) << name.toStdString();
                const QColor want = it->diffuse.value(name);
                const QColor got = view.diffuse.value(name);
                // Allows one step of one channel in total, which covers rounding when a colour is
                // written as fractions and read back.
                EXPECT_LE(qAbs(got.red() - want.red()) + qAbs(got.green() - want.green()) + qAbs(got.blue() - want.blue()), 1)
                    << name.toStdString();
                // A map names the scene's file or the copy collected beside the document.
                const QStringList wantMaps = it->maps.value(name);
                const QStringList gotMaps = view.maps.value(name);
                for (int m = 0; m < wantMaps.size(); ++m) {
                    SCOPED_TRACE(name.toStdString() + " map " + std::to_string(m));
                    // value() yields an empty string past the end of the list, so a missing map is
                    // reported by the next check rather than by an out-of-range access.
                    const QFileInfo got(gotMaps.value(m));
                    EXPECT_EQ(got.filePath().isEmpty(), wantMaps[m].isEmpty());
                    if (!wantMaps[m].isEmpty()) {
                        EXPECT_TRUE(got.isFile());
                        EXPECT_TRUE(got.absoluteFilePath() == QFileInfo(wantMaps[m]).absoluteFilePath() ||
                                    got.absolutePath() == QFileInfo(files[profile]).absolutePath())
                            << got.filePath().toStdString();
                    }
                }
            }
            if (profile == 0) {
                EXPECT_EQ(view.subdivided, it->subdivided);
                // A subdivided node keeps its poly shape beside the subdivision copy.
                if (!it->shapes.isEmpty()) {
                    // Only the lamp gets here, since the other props have no second shape. Its
                    // alternates must come back as lamp_off, lamp_broken in that order, with the
                    // current shape still at index 0.
                    EXPECT_EQ(view.shapes.join(',').toStdString(), it->shapes.join(',').toStdString());
                    EXPECT_EQ(view.current, it->current);
                }
            }
        }
    }
}

} // namespace
