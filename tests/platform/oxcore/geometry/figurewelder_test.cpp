/*
 * Welds the bones of a small figure into one mesh with OxFigureWelder, and pairs vertices by
 * position with OxPolyWeldMap. Most tests build a WeldFigure, pass it or some of its bones to a
 * welder with a set of flags, and read geometry, shape and group map back from the welder.
 * Neighbouring strips share one row of positions, so the expected counts and indices can be worked
 * out by hand from the order in which the bones are appended. The figure is built anew in each
 * test that uses it, since some tests pose it, hide a bone or add a material.
 */
#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxfigurewelder.h"
#include "oxfloatproperty.h"
#include "oxgeomgroupmap.h"
#include "oxgroupmap.h"
#include "oxmap.h"
#include "oxmeshface.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxmrmshape.h"
#include "oxnodegroupmap.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxpolyweldmap.h"
#include "oxskeleton.h"
#include "oxsubdshape.h"
#include "oxtestenvironment.h"
#include "oxtesthelpers.h"
#include "oxtsharedpointer.h"
#include "oxvertexmap.h"
#include "oxweld.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A strip of `rows` quads from y0 to y0 + rows, two vertices wide, with UVs,
// all in the face group `group`.
OxPolyMesh* weldStrip(float y0, int rows, const QString& group)
{
    // Row r adds vertices 2r at x = -1 and 2r + 1 at x = 1, each with one UV, so a vertex index is
    // also its UV index. Two rows of quads give six vertices and the quads {0, 1, 3, 2} and {2, 3,
    // 5, 4}.
    auto* mesh = new OxPolyMesh;
    auto* uvs = new OxMap(OxMap::Pnt2Map, QStringLiteral("default"));
    for (int r = 0; r <= rows; ++r) {
        mesh->addVertex(OxVec3(-1, y0 + float(r), 0));
        mesh->addVertex(OxVec3(1, y0 + float(r), 0));
        uvs->appendPnt2Value(OxPnt2(0, y0 + float(r)));
        uvs->appendPnt2Value(OxPnt2(1, y0 + float(r)));
    }
    mesh->setUVList(uvs);
    // Vertices and UVs are in place before the first face, because a face with a corner past
    // either array is refused.
    mesh->beginEdit(true);
    mesh->activateFaceGroup(group);
    for (int r = 0; r < rows; ++r) {
        oxtest::addFace(*mesh, {2 * r, 2 * r + 1, 2 * r + 3, 2 * r + 2}, true);
    }
    mesh->finishEdit();
    return mesh;
}

// Hangs a new bone under `parent`, with an object that carries the one shape and its material. The
// returned bone can be the parent of the next, which is how the figure's chain is built.
OxBone* addBone(OxNode* parent, const QString& name, OxShape* shape, OxMaterial* material)
{
    auto* bone = new OxBone(name);
    shape->addMaterial(material);
    auto* object = new OxObject(name);
    object->addShape(shape);
    bone->setObject(object);
    parent->addNodeChild(bone);
    return bone;
}

OxPolyShape* polyShape(OxPolyMesh* mesh)
{
    auto* shape = new OxPolyShape(QStringLiteral("shape"));
    shape->setPolyMesh(mesh);
    return shape;
}

// A figure of six bones stacked along Y: hip, chest (welded to hip, with a
// morph), head (two levels of detail, welded to chest), arm (hidden), hand
// (welded to the arm) and hat (a subdivision cage). The hip has a second UV
// set, a vertex map with one seam.
struct WeldFigure {
    // Each strip starts at the y where the one below it ends: hip 0 to 2, chest 2 to 4, head 4 to
    // 6, arm 6 to 7, hand 7 to 8, hat 8 to 9. The shared rows coincide exactly, which gives the
    // welds vertices to pair.
    WeldFigure()
    {
        figure = std::make_unique<OxSkeleton>(QStringLiteral("Figure"));
        auto* skin = new OxDefaultMaterial(QStringLiteral("skin"));
        auto* shirt = new OxDefaultMaterial(QStringLiteral("shirt"));
        hip = addBone(figure.get(), QStringLiteral("hip"), polyShape(weldStrip(0, 2, QStringLiteral("torso"))), skin);
        auto* alt = new OxVertexMap(OxMap::Pnt2Map, QStringLiteral("alt"));
        // The strip's own UVs have an x of 0 or 1, so 0.5 tells a test that a value came from this
        // set.
        for (int v = 0; v < 6; ++v)
            alt->appendPnt2Vec(OxVec3(0.5f, float(v), 0));
        alt->appendPnt2Vec(OxVec3(9, 9, 0));
        // Value 6 follows the six per-vertex values. Vertex 0 uses it on facet 0 in place of value
        // 0.
        alt->setDctIndex(0, 0, 6);
        hip->getObject()->getGeometry()->addUVSet(alt);

        chest = addBone(hip, QStringLiteral("chest"), polyShape(weldStrip(2, 2, QStringLiteral("torso"))), shirt);
        auto* deltas = new OxMorphDeltas(QStringLiteral("Breathe"), 6);
        // Vertex 3 is in the chest's middle row, so the morph leaves the rows on the hip and the
        // head where they are and the seams still match.
        deltas->addDelta(3, OxVec3(0, 0, 0.5f));
        auto* morph = new OxMorph(deltas);
        morph->setName(QStringLiteral("Breathe"));
        morph->getValueChannel()->setValue(1.0f);
        chest->getObject()->addModifier(morph);

        // The conversion makes a new shape: the poly shape stays ours.
        const std::unique_ptr<OxPolyShape> face(polyShape(weldStrip(4, 2, QStringLiteral("face"))));
        auto* levels = OxMRMShape::convertToMRM(face.get());
        OxMRMMesh* headMesh = levels->getMRMMesh();
        // The face below goes into this new set, while the base set stays active with its two
        // quads. The low quad joins the bottom and top rows directly, so vertices 2 and 3 belong
        // to no facet at this level.
        headMesh->createFacetSet(QStringLiteral("Low"));
        headMesh->beginEdit(true);
        oxtest::addFace(*headMesh, {0, 1, 5, 4});
        headMesh->finishEdit();
        head = addBone(chest, QStringLiteral("head"), levels, skin);

        arm = addBone(head, QStringLiteral("arm"), polyShape(weldStrip(6, 1, QStringLiteral("arm"))), skin);
        // The hand hangs below the arm but is not hidden with it: the counts that ignore invisible
        // bones still include the hand's quad.
        arm->setHidden(true, false);
        hand = addBone(arm, QStringLiteral("hand"), polyShape(weldStrip(7, 1, QStringLiteral("hand"))), skin);
        auto* cage = new OxSubDShape(QStringLiteral("hat"));
        cage->setSubDMesh(OxSubDMesh::fromPolyMesh(*OxTSharedPointer<OxPolyMesh>(weldStrip(8, 1, QStringLiteral("hat")))));
        hat = addBone(hand, QStringLiteral("hat"), cage, new OxDefaultMaterial(QStringLiteral("felt")));

        // The first bone of a weld gives up its seam vertices for those of the second. The hat has
        // no weld, so its vertices stay apart from the hand's.
        figure->addWeld(new OxWeld(chest, hip));
        figure->addWeld(new OxWeld(head, chest));
        figure->addWeld(new OxWeld(hand, arm));
    }

    // Holds as long as the head's current shape is the multi-resolution one the constructor gave
    // it.
    OxMRMMesh* headLevels() const { return qobject_cast<OxMRMShape*>(head->getObject()->getCurrentShape())->getMRMMesh(); }

    std::unique_ptr<OxSkeleton> figure;
    OxBone* hip;
    OxBone* chest;
    OxBone* head;
    OxBone* arm;
    OxBone* hand;
    OxBone* hat;
};

// Gives null when the welder made no geometry or geometry of another type, so callers assert on it
// before they read counts.
OxPolyMesh* polyOf(const OxFigureWelder& welder)
{
    return qobject_cast<OxPolyMesh*>(welder.geometry());
}

} // namespace

// Without the cage the bones have 6 + 6 + 6 + 4 + 4 = 26 vertices and 2 + 2 + 2 + 1 + 1 = 8 quads;
// without the arm, 22 and 7. Each weld in force lets two vertices go when unused ones are removed:
// two welds without the arm give 18, three with it give 20.
TEST(FigureWelder, countsFollowTheFlags)
{
    WeldFigure f;
    OxTSharedPointer<OxPolyMesh> refinedHat(f.hat->getObject()->getCurrentShape()->getGeometry()
                                                ? qobject_cast<OxSubDMesh*>(f.hat->getObject()->getGeometry())->toPolyMesh(1)
                                                : nullptr);
    struct Case {
        const char* what;
        bool ignoreInvisible, weldSeams, removeUnused;
        // For both levels -1 asks for no change: the head keeps its active level and the cage is
        // left out.
        int level, subdLevel;
        int vertices, facets;
    };
    const int hat = refinedHat->getNumVertices();
    // At the low level the head also loses its middle row, which no facet uses there, so 18
    // vertices become 16 and two quads become one. The refined hat adds all its vertices, as
    // nothing is welded to it.
    const Case cases[] = {
        {"everything but the cage", false, false, false, -1, -1, 26, 8},
        {"hidden arm left out", true, false, false, -1, -1, 22, 7},
        {"welded copies kept", true, true, false, -1, -1, 22, 7},
        {"welded copies removed; no weld to the hidden arm", true, true, true, -1, -1, 18, 7},
        {"the hand welded to the shown arm", false, true, true, -1, -1, 20, 8},
        {"the head's low level", true, true, true, 1, -1, 16, 6},
        {"the hat refined", true, true, true, -1, 1, 18 + hat, 7 + refinedHat->getNumFacets()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The arguments after the three flags are morphs only, level of detail, UV set and
        // subdivision level.
        OxFigureWelder welder(f.figure.get(), c.ignoreInvisible, c.weldSeams, c.removeUnused, false, c.level, -1, c.subdLevel);
        ASSERT_TRUE(polyOf(welder));
        EXPECT_STREQ(welder.shape()->metaObject()->className(), "OxPolyShape");
        EXPECT_EQ(welder.geometry()->getNumVertices(), c.vertices);
        EXPECT_EQ(polyOf(welder)->getNumFacets(), c.facets);
        EXPECT_TRUE(polyOf(welder)->isValid());
        EXPECT_TRUE(welder.getSubdTexMap().isEmpty());
    }
    EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("Welding leaves out subdivision geometry")));
}

// A weld rewrites the corners of facets. The third quad would be {6, 7, 9, 8} and becomes {4, 5,
// 9, 8}; the fifth would be {12, 13, 15, 14} and becomes {10, 11, 15, 14}. The hand's quad keeps
// its own indices because its target, the arm, is hidden.
TEST(FigureWelder, seamCornersUseTheTargetsVertices)
{
    WeldFigure f;
    OxFigureWelder kept(f.figure.get(), true, true, false, false);
    // Appended: hip 0-5, chest 6-11, head 12-17, hand 18-21. The chest's
    // bottom row (6, 7) lies on the hip's top row (4, 5), the head's (12, 13)
    // on the chest's (10, 11).
    const OxQuad* quads = polyOf(kept)->getQuadsPtr();
    const std::vector<int> expected[] = {{0, 1, 3, 2},     {2, 3, 5, 4},     {4, 5, 9, 8},    {8, 9, 11, 10},
                                         {10, 11, 15, 14}, {14, 15, 17, 16}, {18, 19, 21, 20}};
    ASSERT_EQ(polyOf(kept)->getNumQuads(), 7);
    for (int q = 0; q < 7; ++q)
        EXPECT_EQ(std::vector<int>(quads[q].vertex, quads[q].vertex + 4), expected[q]) << "quad " << q;

    OxFigureWelder removed(f.figure.get(), true, true, true, false);
    // With 6, 7, 12 and 13 gone, later indices close up: the chest's 8 and 9 drop by two to 6 and
    // 7, the hand's 18 to 21 drop by four to 14 to 17.
    const OxQuad* compact = polyOf(removed)->getQuadsPtr();
    EXPECT_EQ(std::vector<int>(compact[2].vertex, compact[2].vertex + 4), (std::vector<int>{4, 5, 7, 6}));
    EXPECT_EQ(std::vector<int>(compact[6].vertex, compact[6].vertex + 4), (std::vector<int>{14, 15, 17, 16}));
}

// The welder switches the level on the head's own mesh, where others can see it, so it has to put
// the old level back. The spy counts one signal for each direction.
TEST(FigureWelder, theLevelIsSwitchedForTheWeldAndBack)
{
    WeldFigure f;
    OxMRMMesh* levels = f.headLevels();
    QSignalSpy switches(levels, &OxMRMMesh::activeFacetSetChanged);
    {
        OxFigureWelder welder(f.figure.get(), true, false, false, false, 1);
        EXPECT_EQ(polyOf(welder)->getNumFacets(), 6);
    }
    EXPECT_EQ(levels->getActiveFacetSetId(), 0);
    EXPECT_EQ(switches.count(), 2);
    // Hidden, the head contributes nothing and its level is still restored.
    f.head->setHidden(true, false);
    OxFigureWelder welder(f.figure.get(), true, false, false, false, 1);
    EXPECT_EQ(levels->getActiveFacetSetId(), 0);
    // Hip 2, chest 2 and hand 1; a visible head would have added its single low quad.
    EXPECT_EQ(polyOf(welder)->getNumFacets(), 5);
}

// The first two welds differ only in the UV set argument: -1 takes the active set, 1 the
// alternative one. The label and the corner indices must follow it.
TEST(FigureWelder, aChosenUVSetGivesTheCornersItsValues)
{
    WeldFigure f;
    OxFigureWelder active(f.hip, false, false, false, false);
    OxFigureWelder alternative(f.hip, false, false, false, false, -1, 1);
    const OxMap* activeUVs = active.geometry()->getUVs();
    const OxMap* altUVs = alternative.geometry()->getUVs();
    ASSERT_TRUE(activeUVs && altUVs);
    EXPECT_EQ(activeUVs->getLabel(), QStringLiteral("default"));
    EXPECT_EQ(altUVs->getLabel(), QStringLiteral("alt"));
    const OxQuad& first = polyOf(alternative)->getQuadsPtr()[0];
    // The seam listed for vertex 0 on facet 0, the vertex's own value elsewhere.
    EXPECT_EQ(first.uv[0], 6);
    EXPECT_EQ(first.uv[1], 1);
    EXPECT_FLOAT_EQ(altUVs->getPnt2Value(first.uv[1]).x, 0.5f);
    EXPECT_EQ(polyOf(active)->getQuadsPtr()[0].uv[0], 0);
    // A set the geometry lacks leaves the active one.
    OxFigureWelder missing(f.chest, false, false, false, false, -1, 3);
    EXPECT_EQ(missing.geometry()->getUVs()->getLabel(), QStringLiteral("default"));
}

// Three maps answer for the same seven quads: the welder's by bone, the one read from the mesh by
// face group, and the node map with the figure's name throughout. An index with no facet behind it
// gives an empty name.
TEST(FigureWelder, groupMapsNameEachFacet)
{
    WeldFigure f;
    OxFigureWelder welder(f.figure.get(), true, true, true, false);
    const OxGeomGroupMap stored(welder.geometry());
    const OxNodeGroupMap node(f.figure->objectName());
    const char* const byNode[] = {"hip", "hip", "chest", "chest", "head", "head", "hand"};
    const char* const byGroup[] = {"torso", "torso", "torso", "torso", "face", "face", "hand"};
    for (int q = 0; q < 7; ++q) {
        EXPECT_EQ(welder.groupMap().getQuadGroup(q), QLatin1String(byNode[q])) << q;
        EXPECT_EQ(stored.getQuadGroup(q), QLatin1String(byGroup[q])) << q;
        EXPECT_EQ(node.getQuadGroup(q), QStringLiteral("Figure"));
        EXPECT_EQ(welder.groupMap().getPatchGroup(q), QLatin1String(byNode[q])) << q;
    }
    EXPECT_EQ(welder.groupMap().getQuadGroup(7), QString());
    EXPECT_EQ(welder.groupMap().getTriGroup(0), QString());
    EXPECT_EQ(stored.getQuadGroup(-1), QString());
    // Hip, head and hand share the skin, which is listed once; materials stand in the order the
    // bones bring them in. Facets are renumbered to match, so the chest's quad 2 has material 1
    // and the head's quad 4 material 0.
    ASSERT_EQ(welder.shape()->getNumMaterials(), 2);
    EXPECT_EQ(welder.shape()->getMaterial(0)->getName(), QStringLiteral("skin"));
    EXPECT_EQ(welder.shape()->getMaterial(1)->getName(), QStringLiteral("shirt"));
    EXPECT_EQ(polyOf(welder)->getQuadsPtr()[2].material, 1);
    EXPECT_EQ(polyOf(welder)->getQuadsPtr()[4].material, 0);
}

// A cage welded on its own stays a subdivision mesh although no subdivision level is given. With
// one source shape, each patch material maps to its own index.
TEST(FigureWelder, aSubdivisionResultMapsItsPatchMaterials)
{
    WeldFigure f;
    f.hat->getObject()->getCurrentShape()->addMaterial(new OxDefaultMaterial(QStringLiteral("band")));
    OxFigureWelder welder(f.hat, false, false, false, false);
    ASSERT_TRUE(qobject_cast<OxSubDMesh*>(welder.geometry()));
    EXPECT_TRUE(welder.shape()->inherits("OxSubDShape"));
    ASSERT_EQ(welder.getSubdTexMap().getNum(), welder.shape()->getNumMaterials());
    for (int m = 0; m < welder.getSubdTexMap().getNum(); ++m)
        EXPECT_EQ(welder.getSubdTexMap()[m], m);
}

// Moving the figure by 5 in x tells the two results apart: the morphs-only mesh stays at rest with
// vertex 3 raised by 0.5, while the posed one has the same morph plus the move.
TEST(FigureWelder, morphsOnlyGivesTheRestMeshWithItsMorphs)
{
    WeldFigure f;
    f.figure->getXPosControl()->setValue(5.0f);
    OxFigureWelder morphed(QList<OxNode*>{f.chest}, false, false, false, true);
    OxFigureWelder posed(QList<OxNode*>{f.chest}, false, false, false, false);
    const OxVertexMesh* rest = f.chest->getObject()->getGeometry();
    ASSERT_EQ(morphed.geometry()->getNumVertices(), rest->getNumVertices());
    for (int v = 0; v < rest->getNumVertices(); ++v) {
        const OxVec3 expected = rest->getVertex(v) + (v == 3 ? OxVec3(0, 0, 0.5f) : OxVec3(0, 0, 0));
        EXPECT_NEAR((morphed.geometry()->getVertex(v) - expected).length(), 0, 1e-6) << v;
        EXPECT_NEAR((posed.geometry()->getVertex(v) - expected - OxVec3(5, 0, 0)).length(), 0, 1e-5) << v;
    }
    OxTSharedPointer<OxVertexMesh> alone(OxFigureWelder::getMorphOnlyGeom(f.chest));
    // The returned mesh comes with a reference for the caller and the smart pointer adds its own,
    // so one is dropped here. The count of 1 checks the balance.
    alone->unref();
    EXPECT_EQ(alone->getRefCount(), 1);
    EXPECT_EQ(alone->getVertices(), morphed.geometry()->getVertices());
    EXPECT_EQ(OxFigureWelder::getMorphOnlyGeom(nullptr), nullptr);
    EXPECT_EQ(OxFigureWelder::getMorphOnlyGeom(f.figure.get()), nullptr);
}

// unWeld turns the 18 welded vertices back into 22, bone after bone, with each removed seam vertex
// at the position of the one that replaced it. The list of bones has to follow the weld's order
// and omit the hidden arm and the hat, whose cage is left out.
TEST(FigureWelder, unWeldingGivesEveryBoneItsPositionsBack)
{
    WeldFigure f;
    f.figure->getXPosControl()->setValue(2.0f);
    OxFigureWelder welder(f.figure.get(), true, true, true, false);
    OxTSharedPointer<OxVertexMesh> unwelded(welder.unWeld(welder.geometry()));
    unwelded->unref();
    QList<OxNode*> bones{f.hip, f.chest, f.head, f.hand};
    int offset = 0;
    for (OxNode* bone : bones) {
        const OxVertexMesh* own = bone->getObject()->getCachedGeom(*bone);
        for (int v = 0; v < own->getNumVertices(); ++v)
            EXPECT_NEAR((unwelded->getVertex(offset + v) - own->getVertex(v)).length(), 0, 1e-5)
                << bone->objectName().toStdString() << " " << v;
        offset += own->getNumVertices();
    }
    EXPECT_EQ(unwelded->getNumVertices(), offset);
    OxTSharedPointer<OxPolyMesh> other(weldStrip(0, 1, QString()));
    // A strip of four vertices does not fit this weld of 18 and is refused, as is null.
    EXPECT_EQ(welder.unWeld(other.get()), nullptr);
    EXPECT_EQ(welder.unWeld(nullptr), nullptr);
}

// The list is out of order, names the hand twice and holds a node from outside the figure. The
// result has each bone once, in the figure's order, without the outsider.
TEST(FigureWelder, orderedBonesFollowTheFigure)
{
    WeldFigure f;
    OxNode prop(QStringLiteral("prop"));
    QList<OxNode*> bones;
    OxFigureWelder::getOrderedBones({f.hand, &prop, f.hip, f.head, f.hand}, bones);
    EXPECT_EQ(bones, (QList<OxNode*>{f.hip, f.head, f.hand}));
    OxFigureWelder welder(bones, false, false, false, false);
    EXPECT_EQ(welder.groupMap().getQuadGroup(0), QStringLiteral("hip"));
    EXPECT_EQ(welder.groupMap().getQuadGroup(2), QStringLiteral("head"));
    // Hip 6, head 6 and hand 4: the chest between them is not in the list and is not welded in.
    EXPECT_EQ(welder.geometry()->getNumVertices(), 16);
}

// A node without an object still makes a usable welder, one with neither geometry nor shape, whose
// group map answers with an empty name.
TEST(FigureWelder, nothingToWeldGivesNoGeometry)
{
    OxNode empty(QStringLiteral("empty"));
    OxFigureWelder welder(&empty, false, true, true, false);
    EXPECT_EQ(welder.geometry(), nullptr);
    EXPECT_EQ(welder.shape(), nullptr);
    EXPECT_EQ(welder.groupMap().getQuadGroup(0), QString());
}

// The offsets put the tolerance between 0.000009, which matches, and 0.00002, which does not. With
// two targets in reach the lower index wins over the nearer one: z = 0.000004 is closer to target
// 2 at 0.000005, yet it gets target 1 at 0.
TEST(PolyWeldMap, pairsEachVertexWithTheFirstTargetWithinTheTolerance)
{
    OxTSharedPointer<OxVertexMesh> target(new OxVertexMesh);
    for (const OxVec3& p : {OxVec3(0, 0, 0), OxVec3(1, 0, 0), OxVec3(1, 0, 0.000005f), OxVec3(5, 5, 5)})
        target->addVertex(p);
    struct Case {
        const char* what;
        OxVec3 position;
        int target;
    };
    const Case cases[] = {
        {"on a target", OxVec3(5, 5, 5), 3},
        {"near two targets: the lower index", OxVec3(1, 0, 0.000004f), 1},
        {"just inside on one axis", OxVec3(0.000009f, 0, 0), 0},
        {"outside on one axis", OxVec3(0, 0.00002f, 0), -1},
        {"far away", OxVec3(-3, 0, 0), -1},
        {"across a cell border", OxVec3(-0.000001f, -0.000001f, 0.000001f), 0},
    };
    OxTSharedPointer<OxVertexMesh> mesh(new OxVertexMesh);
    for (const Case& c : cases)
        mesh->addVertex(c.position);
    const OxPolyWeldMap map = OxPolyWeldMap::generateWeldMap(*target, *mesh);
    // A vertex without a target has no pair in the map, so it keeps the -1 filled in here.
    std::vector<int> found(std::size(cases), -1);
    int previous = -1;
    for (const OxPolyWeldMap::Pair& pair : map.getPairs()) {
        // Strictly rising indices mean that the pairs are sorted and that a vertex has one pair at
        // most.
        EXPECT_GT(pair.vertex, previous);
        previous = pair.vertex;
        found[size_t(pair.vertex)] = pair.target;
    }
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(found[i], cases[i].target) << cases[i].what;
}
