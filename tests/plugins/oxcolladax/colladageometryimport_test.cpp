/*
 * Checks what the COLLADA importer makes of geometry, materials, alternate shapes and morphs, by
 * importing small documents and reading the resulting shapes and meshes. The text helpers build
 * XML fragments, and importShape wraps them in a document, imports it and returns the shape of
 * node "n". The last two tests instead write a plain file, extend it through the Cio document
 * interface, save it and import the result. Imports land in the global oxScene, which is therefore
 * cleared before an import and after each test.
 */
#include "colladaimportfixture.h"
#include "oxcolladaimportdata.h"
#include "oxcolladatext.h"
#include "oxdefaultmaterial.h"
#include "oxmap.h"
#include "oxmaterial.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxsubdshape.h"
#include "oxtesthelpers.h"

#include <QRegularExpression>
#include <functional>

namespace {

// Counts the numbers in a space-separated text. simplified() trims the ends and collapses runs of
// whitespace, so split() yields no empty pieces between numbers. An empty text still counts as 1,
// because split() then returns one empty piece.
int countOf(const QByteArray& numbers)
{
    return numbers.simplified().split(' ').size();
}

// A mesh geometry "ID" with positions (x y z …), UVs (u v …; none when
// empty) and primitive elements whose inputs name "#ID-v" and "#ID-uv".
QByteArray geometryText(const QByteArray& id, const QByteArray& positions, const QByteArray& uvs, QByteArray primitives)
{
    // Writes one float source and its accessor. The accessor's count is the number of whole
    // elements: nine numbers with stride 3 give 3 positions, six numbers with stride 2 give 3 UVs.
    auto source = [&](const char* suffix, const QByteArray& values, int stride, const char* params) {
        const QByteArray sid = id + suffix;
        return "<source id=\"" + sid + "\"><float_array id=\"" + sid + "-a\" count=\"" + QByteArray::number(countOf(values)) +
               "\">" + values + "</float_array><technique_common><accessor source=\"#" + sid + "-a\" count=\"" +
               QByteArray::number(countOf(values) / stride) + "\" stride=\"" + QByteArray::number(stride) + "\">" + params +
               "</accessor></technique_common></source>";
    };
    QByteArray text =
        "<geometry id=\"" + id + "\"><mesh>" +
        source("-pos", positions, 3,
               "<param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/><param name=\"Z\" type=\"float\"/>");
    // Leaving the source out altogether is what lets a test import a geometry without UVs;
    // primitives used with it must then not name "#ID-uv".
    if (!uvs.isEmpty())
        text += source("-uv", uvs, 2, "<param name=\"S\" type=\"float\"/><param name=\"T\" type=\"float\"/>");
    text += "<vertices id=\"" + id + "-v\"><input semantic=\"POSITION\" source=\"#" + id + "-pos\"/></vertices>";
    // For the id "g" the placeholders become "#g-v" and "#g-uv", so the same primitive text can
    // serve several geometries. The parameter is taken by value, so replacing in place leaves the
    // caller's text alone.
    return text + primitives.replace("#ID", "#" + id) + "</mesh></geometry>";
}

// A polylist of `material` whose corners give position (and UV when `uvs`) indices.
QByteArray polylist(const QByteArray& material, const QByteArray& vcount, const QByteArray& p, bool uvs,
                    const QByteArray& faceSets = QByteArray())
{
    // The count attribute comes from vcount, so these two agree whatever the caller passes; only
    // the index text can disagree with them. "3 3 4 4" gives count 4.
    QByteArray text = "<polylist material=\"" + material + "\" count=\"" + QByteArray::number(countOf(vcount)) +
                      "\"><input semantic=\"VERTEX\" source=\"#ID-v\" offset=\"0\"/>";
    // With UVs each corner takes two numbers from the index text: "0 2 1 -1 2 1" reads as the
    // position/UV pairs (0, 2), (1, -1) and (2, 1).
    if (uvs)
        text += "<input semantic=\"TEXCOORD\" source=\"#ID-uv\" offset=\"1\" set=\"0\"/>";
    text += "<vcount>" + vcount + "</vcount><p>" + p + "</p>";
    if (!faceSets.isEmpty())
        text += "<extra type=\"OXA\"><technique profile=\"OXA\"><face_sets>" + faceSets + "</face_sets></technique></extra>";
    return text + "</polylist>";
}

// The faces are indices into the faces of the enclosing polylist, starting at 0. A face may stand
// in several sets.
QByteArray faceSet(const QByteArray& name, const QByteArray& faces)
{
    return "<face_set set_name=\"" + name + "\">" + faces + "</face_set>";
}

// A node "n" instancing geometry "g" under `instanceName`, with bindings "symbol=material" separated by spaces.
QByteArray instanceNode(const QByteArray& instanceName = QByteArray(), const QByteArray& bindings = QByteArray())
{
    QByteArray text = "<node id=\"n\" name=\"n\"><instance_geometry url=\"#g\"";
    if (!instanceName.isEmpty())
        text += " name=\"" + instanceName + "\"";
    text += ">";
    if (!bindings.isEmpty()) {
        text += "<bind_material><technique_common>";
        for (const QByteArray& binding : bindings.split(' ')) {
            // "a=m1" binds the symbol "a", which a primitive names as its material, to the
            // material with the id "m1". Each binding needs its '=', since both parts are read
            // without a check.
            const QList<QByteArray> parts = binding.split('=');
            text += "<instance_material symbol=\"" + parts[0] + "\" target=\"#" + parts[1] + "\"/>";
        }
        text += "</technique_common></bind_material>";
    }
    return text + "</instance_geometry></node>";
}

// A phong material "ID" named `name` with a diffuse colour.
QByteArray materialText(const QByteArray& id, const QByteArray& name, const QByteArray& diffuse)
{
    // The effect's id is derived from the material's, "m1" giving "m1-fx", so two materials in one
    // document do not clash even when their names are equal. The diffuse text holds three numbers
    // from 0 to 1; the alpha of 1 is added here.
    return "<library_effects><effect id=\"" + id + "-fx\"><profile_COMMON><technique sid=\"t\"><phong><diffuse><color>" +
           diffuse + " 1</color></diffuse></phong></technique></profile_COMMON></effect></library_effects>" +
           "<library_materials><material id=\"" + id + "\" name=\"" + name + "\"><instance_effect url=\"#" + id +
           "-fx\"/></material></library_materials>";
}

// The argument may be several geometries joined together, as the test of alternate shapes does
// with "g" and "g2".
QByteArray geometries(const QByteArray& geometry)
{
    return "<library_geometries>" + geometry + "</library_geometries>";
}

// Six positions on a line: triangle f of a strip starts at vertex f.
const QByteArray stripPositions = "0 0 0 1 0 0 2 0 0 3 0 0 4 0 0 5 0 0";

// Adds to the import fixture a scene that is emptied after each test and a shortcut from XML
// fragments to the imported shape.
class ColladaGeometryImportTest : public ColladaImportFixture {
protected:
    void TearDown() override
    {
        // The scene is global and would carry the imported nodes into the next test.
        oxScene->clear();
        ColladaImportFixture::TearDown();
    }
    // Imports a document with these libraries and nodes; the mesh and shape of node "n".
    const OxPolyShape* importShape(const QByteArray& libraries, const QByteArray& nodes = instanceNode(),
                                   const QByteArray& asset = defaultAsset())
    {
        // A table test imports many documents in a row, each with a node "n"; clearing first makes
        // sure that the node found below comes from this import.
        oxScene->clear();
        // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and cannot be
        // used in a function that has a result.
        EXPECT_EQ(importFile(writeFile(QStringLiteral("shape.dae"), documentText(nodes, asset, libraries))), 0U);
        const OxNode* made = node(QStringLiteral("n"));
        const OxObject* object = made ? made->getObject() : nullptr;
        // A missing node, a node without an object and a current shape of another type all give
        // null, so callers assert on the result before using it.
        return object ? qobject_cast<OxPolyShape*>(object->getCurrentShape()) : nullptr;
    }
    // The first corner's vertex of each facet, triangles first.
    static QList<int> firstVertices(const OxPolyMesh* mesh)
    {
        // Reads the triangles in mesh order. With stripPositions and faces of the form f, f+1, f+2
        // the result is simply the list of the file's face numbers, which shows reordering,
        // doubling and omission at once.
        QList<int> result;
        for (int i = 0; i < mesh->getNumTris(); ++i)
            result << mesh->getTrisPtr()[i].vertex[0];
        return result;
    }
};

TEST_F(ColladaGeometryImportTest, ShapesKeepPositionsUVsFacesAndGroupsAsTheFileHasThem)
{
    // One import per row: the first three members after the name go to importShape, and check then
    // looks at the result. The name appears in failure messages through SCOPED_TRACE.
    struct Case {
        const char* name;
        QByteArray libraries;
        QByteArray nodes;
        QByteArray asset;
        std::function<void(const OxPolyShape*, const OxPolyMesh*)> check;
    };
    const QByteArray triangleUVs = "0 0 1 0 0.5 0.25";
    const Case cases[] = {
        {"without a UV source one UV (0, 0)",
         geometries(geometryText("g", "0 0 0 1 0 0 0 1 0", "", polylist("", "3", "0 1 2", false))), instanceNode(),
         defaultAsset(),
         [](const OxPolyShape*, const OxPolyMesh* mesh) {
             // The triangle's corners still carry UV indices, so the list needs an entry for them
             // to point at; the corners share index 0.
             ASSERT_EQ(mesh->getUVs()->getNumValues(), 1);
             EXPECT_EQ(mesh->getUVs()->getPnt2Value(0), OxPnt2(0, 0));
             ASSERT_EQ(mesh->getNumTris(), 1);
             EXPECT_EQ(mesh->getTrisPtr()[0].uv[2], 0);
         }},
        {"a negative UV index becomes 0",
         geometries(geometryText("g", "0 0 0 1 0 0 0 1 0", triangleUVs, polylist("", "3", "0 2 1 -1 2 1", true))), instanceNode(),
         defaultAsset(),
         [](const OxPolyShape*, const OxPolyMesh* mesh) {
             ASSERT_EQ(mesh->getNumTris(), 1);
             const OxTriangle& t = mesh->getTrisPtr()[0];
             // The corner pairs are (0, 2), (1, -1) and (2, 1). The UV indices 2, -1, 1 therefore
             // arrive as 2, 0, 1, and the face itself is kept.
             EXPECT_EQ(QList<int>({t.uv[0], t.uv[1], t.uv[2]}), QList<int>({2, 0, 1}));
         }},
        {"grouped faces first, a face of two groups twice, then the rest in order",
         geometries(geometryText(
             "g", stripPositions, "",
             polylist("", "3 3 3 3", "0 1 2 1 2 3 2 3 4 3 4 5", false, faceSet("A", "2") + faceSet("B", "2 0 9 -1")))),
         instanceNode(), defaultAsset(),
         [this](const OxPolyShape*, const OxPolyMesh* mesh) {
             // Set A holds face 2; set B holds 2 and 0, its 9 and -1 naming no face of the four.
             // The order is A's 2, then B's 2 and 0, then the ungrouped 1 and 3, so four faces
             // become five triangles.
             EXPECT_EQ(firstVertices(mesh), QList<int>({2, 2, 0, 1, 3}));
             ASSERT_EQ(mesh->getNumFaceGroups(), 2);
             // Groups hold triangle indices of the mesh, not face numbers of the file: A's copy of
             // face 2 is triangle 0, while B's faces 2 and 0 are triangles 1 and 2.
             EXPECT_EQ(mesh->getFaceGroup(mesh->findFaceGroup(QStringLiteral("A")))->getTris(), QVector<int>({0}));
             EXPECT_EQ(mesh->getFaceGroup(mesh->findFaceGroup(QStringLiteral("B")))->getTris(), QVector<int>({1, 2}));
         }},
        {"positions scaled to centimetres, UVs not",
         geometries(geometryText("g", "0 0 0 1 0 0 0 2 0.5", triangleUVs, polylist("", "3", "0 0 1 1 2 2", true))),
         instanceNode(), "<asset><unit meter=\"0.1\"/><up_axis>Y_UP</up_axis></asset>",
         [](const OxPolyShape*, const OxPolyMesh* mesh) {
             ASSERT_EQ(mesh->getNumVertices(), 3);
             // A unit of 0.1 metre is 10 centimetres, so the file's (0, 2, 0.5) becomes (0, 20,
             // 5).
             EXPECT_EQ(mesh->getVerticesPtr()[2], OxVec3(0, 20, 5));
             EXPECT_EQ(mesh->getUVs()->getPnt2Value(2), OxPnt2(0.5f, 0.25f));
         }},
        {"an unnamed instance gives the shape \"geom\"",
         geometries(geometryText("g", "0 0 0 1 0 0 0 1 0", "", polylist("", "3", "0 1 2", false))), instanceNode(),
         defaultAsset(),
         [](const OxPolyShape* shape, const OxPolyMesh*) { EXPECT_EQ(shape->getName(), QStringLiteral("geom")); }},
        {"unbound lists get material_0, then material_1; same-named materials share one index",
         materialText("m1", "steel", "1 0 0") + materialText("m2", "steel", "0 1 0") +
             geometries(geometryText("g", stripPositions, "",
                                     polylist("a", "3", "0 1 2", false) + polylist("b", "3", "1 2 3", false) +
                                         polylist("free", "3", "2 3 4", false) + polylist("other", "3", "3 4 5", false))),
         instanceNode("", "a=m1 b=m2"), defaultAsset(),
         [](const OxPolyShape* shape, const OxPolyMesh* mesh) {
             // The lists "a" and "b" are bound to m1 and m2, both named "steel", and so share
             // index 0. The unbound lists are named after their index: "free" becomes material_1
             // and "other" material_2.
             QStringList names;
             for (int i = 0; i < shape->getNumMaterials(); ++i)
                 names << shape->getMaterial(i)->getName();
             EXPECT_EQ(names, QStringList({"steel", "material_1", "material_2"}));
             // Each list has one triangle, so this reads as the material index of the lists in
             // file order.
             QList<int> materials;
             for (int i = 0; i < mesh->getNumTris(); ++i)
                 materials << mesh->getTrisPtr()[i].material;
             EXPECT_EQ(materials, QList<int>({0, 0, 1, 2}));
             // The first binding's channels, applied once.
             EXPECT_EQ(qobject_cast<OxDefaultMaterial*>(shape->getMaterial(0))->getDiffuseColor(), QColor(255, 0, 0));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OxPolyShape* shape = importShape(c.libraries, c.nodes, c.asset);
        // This ends the whole test, because the checks dereference both pointers. An ASSERT inside
        // a check only leaves that lambda, and the later rows still run.
        ASSERT_TRUE(shape && shape->getPolyMesh());
        c.check(shape, shape->getPolyMesh());
    }
}

// A file whose faces name vertices and UVs beyond the lists: the other faces
// come in, the bad ones are left out and counted in one log line.
TEST_F(ColladaGeometryImportTest, FacesBeyondTheVertexOrUVListsAreLeftOutAndLogged)
{
    // Each row is one face of three position/UV pairs. The geometry has three positions and three
    // UVs, so the valid indices are 0 to 2, and the 9 and the 7 each spoil one face.
    const QByteArray p = "0 0 1 1 2 2 " // good
                         "0 0 9 1 2 2 " // position beyond
                         "0 0 1 7 2 2 " // UV beyond
                         "1 1 2 2 0 0"; // good
    const OxPolyShape* shape =
        importShape(geometries(geometryText("g", "0 0 0 1 0 0 0 1 0", "0 0 1 0 0 1", polylist("", "3 3 3 3", p, true))));
    ASSERT_TRUE(shape);
    // The two good faces start at vertices 0 and 1. Both bad faces start at 0 as well, so one that
    // slipped in would show as an extra entry.
    EXPECT_EQ(firstVertices(shape->getPolyMesh()), QList<int>({0, 1}));
    EXPECT_TRUE(shape->getPolyMesh()->isValid());
    const QString log = oxtest::readLog();
    EXPECT_EQ(log.count(QStringLiteral("with corners beyond the vertex or UV lists left out")), 1) << log.toStdString();
    // The position fault and the UV fault go into the same count.
    EXPECT_TRUE(log.contains(QStringLiteral("2 face(s) with corners")));
}

// Counts beyond the index data (triangles, vcount, polygons beyond their
// count) and a stride that leaves corners beyond the vertices: the faces that
// stand come in, and one warning says how many were left out and why.
TEST_F(ColladaGeometryImportTest, FacesLeftOutForCountsOrStridesThatDisagreeAreCountedInOneWarning)
{
    // Corners of a unit square: the faces 0 1 2 and 1 3 2 cover it, and 3 is the highest valid
    // index.
    const QByteArray positions = "0 0 0 1 0 0 0 1 0 1 1 0";
    const QByteArray vertex = "<input semantic=\"VERTEX\" source=\"#ID-v\" offset=\"0\"/>";
    // Faces can fall out for two reasons. In "counts and corners" three triangles need nine
    // indices but only six are there, so the last one lacks data; of the other two, 0 9 2 names a
    // vertex that does not exist. One face is left and both reasons are reported.
    const struct {
        const char* what;
        QByteArray primitives;
        // Facets expected in the mesh. For the vcount "3 3 4 4" six indices fill the two triangles
        // and leave nothing for the two quads, so 2 stand and 2 are reported.
        int faces;
        const char* warning;
        // The default equals what geometryText writes for these twelve numbers, so the replacement
        // below changes nothing unless a row gives its own. With stride 4 the twelve numbers make
        // only three vertices; index 3 is then out of range and the face 1 3 2 is dropped.
        QByteArray accessor = "count=\"4\" stride=\"3\""; // of the positions
    } cases[] = {
        {"a triangle count beyond the data", "<triangles count=\"30\">" + vertex + "<p>0 1 2</p></triangles>", 1,
         "29 face(s) left out whose counts disagree with the index data."},
        {"a vcount beyond the data", polylist("", "3 3 4 4", "0 1 2 1 3 2", false), 2,
         "2 face(s) left out whose counts disagree with the index data."},
        {"more polygons than their count", "<polygons count=\"1\">" + vertex + "<p>0 1 2</p><p>1 3 2</p></polygons>", 1,
         "1 face(s) left out whose counts disagree with the index data."},
        {"counts and corners", polylist("", "3 3 3", "0 1 2 0 9 2", false), 1,
         "1 face(s) left out whose counts disagree with the index data. "
         "1 face(s) with corners beyond the vertex or UV lists left out."},
        {"a stride that leaves three vertices", polylist("", "3 3", "0 1 2 1 3 2", false), 1,
         "1 face(s) with corners beyond the vertex or UV lists left out.", "count=\"3\" stride=\"4\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log also holds what earlier rows wrote. Remembering its length lets mid() cut out
        // the part that belongs to this import.
        const int logged = oxtest::readLog().size();
        const OxPolyShape* shape = importShape(
            geometries(geometryText("g", positions, "", c.primitives).replace("count=\"4\" stride=\"3\"", c.accessor)));
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->getPolyMesh()->getNumFacets(), c.faces);
        const QString log = oxtest::readLog().mid(logged);
        // Exactly one warning is expected even where both reasons apply; the two sentences then
        // follow each other in the same message.
        EXPECT_EQ(log.count(QStringLiteral("Warning: ")), 1) << log.toStdString();
        // "shape.dae" is the name under which importShape writes its file, so the warning has to
        // name the file it speaks of.
        EXPECT_TRUE(log.contains(QStringLiteral("shape.dae: ") + QLatin1String(c.warning))) << log.toStdString();
    }
    // A consistent file says nothing.
    const int logged = oxtest::readLog().size();
    // Two triangles and six indices agree, and the highest index, 3, names an existing vertex.
    ASSERT_TRUE(importShape(geometries(geometryText("g", positions, "", polylist("", "3 3", "0 1 2 1 3 2", false)))));
    EXPECT_FALSE(oxtest::readLog().mid(logged).contains(QStringLiteral("Warning: ")));
}

// Alternate shapes of a rig: those before the active index inserted at their
// index, the rest appended; they share the node's materials by name; a
// subdivided rig makes every shape a subdivision shape.
TEST_F(ColladaGeometryImportTest, AlternateShapesTakeTheirPlacesAndShareTheNodesMaterials)
{
    // The symbol "s" is used by both geometries; the node binds it to m1, the alternates below
    // bind it to m2.
    const QByteArray triangle = polylist("s", "3", "0 1 2", false);
    // The two materials share a name but differ in colour, red and blue, so the colour found at
    // the end tells which one was applied.
    const QByteArray libraries =
        materialText("m1", "steel", "1 0 0") + materialText("m2", "steel", "0 0 1") +
        geometries(geometryText("g", "0 0 0 1 0 0 0 1 0", "", triangle) + geometryText("g2", "0 0 0 2 0 0 0 2 0", "", triangle));
    for (const bool subdivided : {false, true}) {
        SCOPED_TRACE(subdivided ? "subdivided" : "poly");
        // Written anew in each pass, because the block below saves the rig into the same file.
        const QString path =
            writeFile(QStringLiteral("alternates.dae"), documentText(instanceNode("", "s=m1"), defaultAsset(), libraries));
        {
            // The rig is added to the saved file through the Cio interface. The document and the
            // smart pointers into it go out of scope with this block, before the importer reads
            // the file.
            CioSmartPtr<ICioDocument> document;
            *document.Slot() = CioCreateDocument();
            document->NewDocument(nullptr);
            ASSERT_EQ(document->Load(OxColladaText::path(path).constData()), CIO_OK);
            CioSmartPtr<ICioPoserRig> rig;
            ASSERT_EQ(document->FindNode("n")->GetOrCreatePoserRig(rig.Slot()), CIO_OK);
            // The unnamed alternate in the middle is there to show the default name, "shape".
            for (const char* name : {"low", "", "high"}) {
                CioSmartPtr<ICioGeometryInstance> alternate;
                ASSERT_EQ(rig->AddAltGeometry(document->FindGeometry("g2"), alternate.Slot()), CIO_OK);
                alternate->SetName(name);
                alternate->AddMaterialBinding(document->FindMaterial("m2"), "s");
            }
            // With the active index 1, "low" takes index 0 and the node's own shape stands at 1;
            // the unnamed alternate and "high" are appended after it.
            rig->SetActiveShapeIndex(1);
            rig->SetSubdivided(subdivided);
            ASSERT_EQ(document->Save(OxColladaText::path(path).constData()), CIO_OK);
        }
        oxScene->clear();
        ASSERT_EQ(importFile(path), 0U);
        const OxObject* object = node(QStringLiteral("n"))->getObject();
        QStringList names;
        for (int i = 0; i < object->getNumShapes(); ++i) {
            names << object->getShape(i)->getName();
            // Index 1 is the node's own polygon shape, which stays as it is even in a subdivided
            // rig; its subdivision copy follows at index 2.
            EXPECT_EQ(bool(qobject_cast<OxSubDShape*>(object->getShape(i))), subdivided && i != 1) << i;
        }
        // The subdivided node's own shape gets its subdivision copy before the alternates come.
        EXPECT_EQ(names, subdivided ? QStringList({"low", "geom", "geom_subd", "shape", "high"})
                                    : QStringList({"low", "geom", "shape", "high"}));
        // Shape 1 is "geom" in both passes, the shape that the node itself binds to m1.
        const OxMaterial* steel = object->getShape(1)->getMaterial(0);
        EXPECT_EQ(steel->getName(), QStringLiteral("steel"));
        // Comparing pointers shows that the alternates, though bound to m2, use the very same
        // material object and not an equal copy.
        for (int i = 0; i < object->getNumShapes(); ++i)
            EXPECT_EQ(object->getShape(i)->getMaterial(0), steel) << i;
        // Red is m1's colour: binding m2 by the same name did not overwrite it with blue.
        EXPECT_EQ(qobject_cast<const OxDefaultMaterial*>(steel)->getDiffuseColor(), QColor(255, 0, 0));
    }
}

// Morph nodes: over their base geometry with an unnamed shape; without a base
// only when the rig has alternates, then with an empty shape; alternate
// morphs are named "morph" when unnamed.
TEST_F(ColladaGeometryImportTest, MorphNodesStandOnTheirBaseOrOnTheRigsAlternates)
{
    const QByteArray libraries = geometries(geometryText("g", "0 0 0 1 0 0 0 1 0", "", polylist("", "3", "0 1 2", false)));
    // The nodes start out empty; their morph instances are added through the Cio interface below.
    const QByteArray nodes = "<node id=\"based\" name=\"based\"/><node id=\"rigged\" name=\"rigged\"/>"
                             "<node id=\"bare\" name=\"bare\"/>";
    const QString path = writeFile(QStringLiteral("morphs.dae"), documentText(nodes, defaultAsset(), libraries));
    {
        CioSmartPtr<ICioDocument> document;
        *document.Slot() = CioCreateDocument();
        document->NewDocument(nullptr);
        ASSERT_EQ(document->Load(OxColladaText::path(path).constData()), CIO_OK);
        CioSmartPtr<ICioMorph> based, unbased;
        // One morph stands on geometry "g", the other is deliberately given no base.
        ASSERT_EQ(document->CreateMorph("based-morph", based.Slot()), CIO_OK);
        based->SetBase(document->FindGeometry("g"));
        ASSERT_EQ(document->CreateMorph("unbased-morph", unbased.Slot()), CIO_OK);
        for (const char* name : {"based", "rigged", "bare"}) {
            CioSmartPtr<ICioMorphInstance> instance;
            ASSERT_EQ(document->FindNode(name)->CreateMorphInstance(instance.Slot()), CIO_OK);
            // Only the node "based" gets the morph with a base. "rigged" and "bare" share the
            // other and differ just in the rig added next.
            instance->SetMorph(qstrcmp(name, "based") == 0 ? based : unbased);
        }
        CioSmartPtr<ICioPoserRig> rig;
        ASSERT_EQ(document->FindNode("rigged")->GetOrCreatePoserRig(rig.Slot()), CIO_OK);
        CioSmartPtr<ICioMorphInstance> alternate;
        // The alternate gets no name, which leads to the default "morph" checked below.
        ASSERT_EQ(rig->AddAltMorph(based, alternate.Slot()), CIO_OK);
        ASSERT_EQ(document->Save(OxColladaText::path(path).constData()), CIO_OK);
    }
    oxScene->clear();
    ASSERT_EQ(importFile(path), 0U);
    const OxObject* based = node(QStringLiteral("based"))->getObject();
    ASSERT_TRUE(based);
    ASSERT_EQ(based->getNumShapes(), 1);
    // Unlike a geometry instance, whose shape would be called "geom", the morph's own shape keeps
    // an empty name.
    EXPECT_EQ(based->getShape(0)->getName(), QString());
    EXPECT_EQ(based->getGeometry()->getNumVertices(), 3);

    const OxObject* rigged = node(QStringLiteral("rigged"))->getObject();
    ASSERT_TRUE(rigged);
    ASSERT_EQ(rigged->getNumShapes(), 2);
    // Shape 0 belongs to the node's own morph, which has no base and hence no geometry. Shape 1 is
    // the alternate, which brings the three vertices of "g".
    EXPECT_EQ(rigged->getShape(0)->getGeometry(), nullptr);
    EXPECT_EQ(rigged->getShape(1)->getName(), QStringLiteral("morph"));
    EXPECT_EQ(rigged->getShape(1)->getGeometry()->getNumVertices(), 3);

    // Without a base or alternates the node is a plain one.
    ASSERT_TRUE(node(QStringLiteral("bare")));
    // The node itself must exist, as asserted just before; only its object is missing.
    EXPECT_EQ(node(QStringLiteral("bare"))->getObject(), nullptr);
}

} // namespace
