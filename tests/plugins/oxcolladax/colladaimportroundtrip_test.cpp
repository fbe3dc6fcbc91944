/*
 * Builds a scene, exports it to a COLLADA file, empties the scene, imports the file and compares
 * the result with a record taken before the export. The record is keyed by node name, which is
 * also how the tests look up what came back, so the nodes built here need distinct names. With the
 * own profile the comparison covers the local channels, origins, rotation orders, labels and
 * hidden states; with the generic profile it covers world position and rotation. A last test
 * starts from a handwritten document instead and counts the materials after import and export.
 */
#include "colladaimportfixture.h"
#include "colladatestclasses.h"
#include "oxbasiccamera.h"
#include "oxcolorproperty.h"
#include "oxdistantlight.h"
#include "oxfloatproperty.h"
#include "oxmatrix3.h"
#include "oxpointlight.h"
#include "oxquat.h"
#include "oxspotlight.h"
#include "oxtestvec3.h"
#include "oxwarpenbase.h"
#include "oxwarpenzone.h"

#include <QMap>

namespace {

using Control = OxFloatProperty* (OxNode::*)() const;
// Position, rotation, scale, each in the order X, Y, Z. The index is shared by setChannels,
// remember and the comparison after the import, so index 4 means the Y rotation in each of them.
const Control kControls[] = {&OxNode::getXPosControl,   &OxNode::getYPosControl,   &OxNode::getZPosControl,
                             &OxNode::getXRotControl,   &OxNode::getYRotControl,   &OxNode::getZRotControl,
                             &OxNode::getXScaleControl, &OxNode::getYScaleControl, &OxNode::getZScaleControl};

// Sets position, rotation in degrees and scale in the order of kControls. A braced list with fewer
// than nine values would compile and be filled up with zeros, which would set the scale to 0, so
// the trailing 1, 1, 1 has to be written out.
void setChannels(OxNode* node, const float (&values)[9])
{
    for (int i = 0; i < 9; ++i)
        (node->*kControls[i])()->setValue(values[i]);
}

// The original scene's nodes by name, remembered before the scene is emptied.
struct Original {
    // Empty for a node without a parent.
    QString parent;
    OxVec3 origin;
    OxVec3 worldOrigin;
    // Compared for the generic profile, where the rotation may be spread over the file differently
    // but has to come out the same in the world.
    OxQuat worldRotation;
    float channels[9];
    int order;
    QString label;
    bool hidden;
};

class ColladaImportRoundTripTest : public ColladaImportFixture {
protected:
    void SetUp() override
    {
        ColladaImportFixture::SetUp();
        // The custom node is expected back as a ColladaTestNode, so its class has to be known
        // before the import runs.
        registerColladaTestClasses();
    }

    // Pivoted, rotated and scaled groups in all rotation orders, the three
    // light kinds, both camera kinds, a deformer base and zone and a node
    // of a class a plug-in registers.
    void buildScene()
    {
        auto* outer = new OxNode(QStringLiteral("outer"));
        // An origin away from zero makes the 30 degree rotation below turn about a pivot, so a
        // lost pivot would show in the world position of whatever hangs under this node.
        outer->setOrigin(OxVec3(1, 0, 0));
        setChannels(outer, {5, 0, -2, 0, 30, 0, 1, 1, 1});
        auto* inner = new OxNode(QStringLiteral("inner"));
        inner->setOrigin(OxVec3(0, 2, 0));
        inner->setRotationOrder(OxRotationOrder::ZYX);
        inner->setLabel(QStringLiteral("Inner"));
        // The uneven scale 1.5, 2, 0.5 and three nonzero angles make both the rotation order and
        // the order of scale and rotation matter for the children.
        setChannels(inner, {0, 3, 0, 10, 20, 30, 1.5f, 2, 0.5f});
        auto* leaf = new OxNode(QStringLiteral("leaf"));
        leaf->setOrigin(OxVec3(-1, 1, 4));
        // The y of 3 differs from the origin's y of 1 and is looked up again after the round trip.
        leaf->setEndPoint(OxVec3(-1, 3, 4));
        leaf->setRotationOrder(OxRotationOrder::YZX);
        leaf->setHidden(true);
        setChannels(leaf, {1, 1, 1, -45, 0, 60, 1, 1, 1});
        outer->addNodeChild(inner);
        inner->addNodeChild(leaf);
        oxScene->addNode(outer);

        auto* spot = new OxSpotLight(QStringLiteral("spot"));
        spot->getSpreadAngleControl()->setValue(60);
        spot->getDiffuseColorControl()->setColorValue(QColor(255, 0, 0));
        setChannels(spot, {0, 100, 0, -90, 0, 0, 1, 1, 1});
        // This light hangs below the scaled group, while the other two lights are roots, so lights
        // are covered in both places.
        inner->addNodeChild(spot);
        auto* point = new OxPointLight(QStringLiteral("point"));
        point->getDiffuseColorControl()->setColorValue(QColor(0, 255, 0));
        auto* sun = new OxDistantLight(QStringLiteral("sun"));
        sun->getDiffuseColorControl()->setColorValue(QColor(0, 0, 255));
        oxScene->addNode(point);
        oxScene->addNode(sun);
        oxScene->addNode(new OxCamera(QStringLiteral("perspective"), OxCamera::Perspective));
        oxScene->addNode(new OxCamera(QStringLiteral("orthographic"), OxCamera::Orthographic));

        auto* base = new OxWarpenBase(QStringLiteral("base"));
        auto* zone = new OxWarpenZone(QStringLiteral("zone"));
        // Drops whatever points a new zone starts with, so that the three inserted here are the
        // whole spline and index 1 is the point (0.5, 0.25).
        zone->getSpline().clear();
        zone->getSpline().insertPoint(0, 1);
        zone->getSpline().insertPoint(0.5f, 0.25f);
        zone->getSpline().insertPoint(1, 0);
        base->addNodeChild(zone);
        oxScene->addNode(base);

        auto* custom = new ColladaTestNode;
        custom->setName(QStringLiteral("custom"));
        static_cast<OxFloatProperty*>(custom->findProperty(QStringLiteral("glow")))->setValue(3.0f);
        oxScene->addNode(custom);
    }

    // Has to run while the built scene still stands. It copies names and values and keeps no node
    // pointers, so the record can be read after the scene is emptied.
    static QMap<QString, Original> remember()
    {
        QMap<QString, Original> nodes;
        for (OxNode* node : oxScene->getNodeList()) {
            // Creates the entry on first use. Two nodes of one name would share it, and the later
            // one would overwrite the earlier.
            Original& entry = nodes[node->getName()];
            entry.parent = node->getNodeParent() ? node->getNodeParent()->getName() : QString();
            entry.origin = node->getOrigin();
            entry.worldOrigin = node->getWSPos();
            entry.worldRotation = node->getWSRot();
            for (int i = 0; i < 9; ++i)
                entry.channels[i] = (node->*kControls[i])()->getValue();
            entry.order = int(node->getRotationOrder().getOrder());
            entry.label = node->getLabel();
            entry.hidden = node->isHidden();
        }
        return nodes;
    }

    // Exports the scene with `profile`, empties the scene and imports the file.
    QMap<QString, Original> roundTrip(int profile)
    {
        buildScene();
        const QMap<QString, Original> original = remember();
        OxFileIOSettings options = profileOptions(profile);
        const QString file = filePath(QStringLiteral("roundtrip%1.dae").arg(profile));
        // A fatal ASSERT needs a function returning void, so failures here are noted with EXPECT
        // and the test goes on to compare.
        EXPECT_EQ(OxOXACOLLADAExporter().write(file, &options), 0U);
        oxScene->clear();
        EXPECT_EQ(importFile(file), 0U);
        return original;
    }
};

TEST_F(ColladaImportRoundTripTest, OwnProfileRestoresEveryNode)
{
    const QMap<QString, Original> original = roundTrip(OxOXACOLLADAExporter::OXACollada);
    // The wrapper the export writes around the roots does not come back as a node.
    EXPECT_FALSE(node("RootNode"));
    for (auto entry = original.begin(); entry != original.end(); ++entry) {
        SCOPED_TRACE(entry.key().toStdString());
        OxNode* made = node(entry.key());
        // Ends the test at the first missing node, since the lines below dereference it.
        ASSERT_TRUE(made);
        EXPECT_EQ(made->getNodeParent() ? made->getNodeParent()->getName() : QString(), entry->parent);
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR((made->*kControls[i])()->getValue(), entry->channels[i], 1e-4) << "control " << i;
        oxtest::expectNear(made->getOrigin(), entry->origin, 1e-4f);
        EXPECT_EQ(int(made->getRotationOrder().getOrder()), entry->order);
        EXPECT_EQ(made->getLabel(), entry->label);
        EXPECT_EQ(made->isHidden(), entry->hidden);
        // The world position is composed from the transforms of the node and its ancestors, where
        // rounding adds up, so the tolerance is ten times that of the local values.
        oxtest::expectNear(made->getWSPos(), entry->worldOrigin, 1e-3f);
    }
    EXPECT_EQ(node("leaf")->getEndPoint().y, 3.0f);

    // The cast gives null for a missing node as well as for one of another class, so the assertion
    // after it covers both.
    auto* spot = qobject_cast<OxSpotLight*>(node("spot"));
    ASSERT_TRUE(spot);
    EXPECT_NEAR(spot->getSpreadAngleControl()->getValue(), 60.0, 1e-4);
    EXPECT_EQ(spot->getDiffuseColor(), QColor(255, 0, 0));
    ASSERT_TRUE(qobject_cast<OxPointLight*>(node("point")));
    EXPECT_EQ(qobject_cast<OxLight*>(node("point"))->getDiffuseColor(), QColor(0, 255, 0));
    ASSERT_TRUE(qobject_cast<OxDistantLight*>(node("sun")));
    EXPECT_FALSE(qobject_cast<OxSpotLight*>(node("sun")));
    EXPECT_EQ(qobject_cast<OxLight*>(node("sun"))->getDiffuseColor(), QColor(0, 0, 255));
    ASSERT_TRUE(qobject_cast<OxCamera*>(node("perspective")) && qobject_cast<OxCamera*>(node("orthographic")));
    EXPECT_EQ(qobject_cast<OxCamera*>(node("perspective"))->getType(), int(OxCamera::Perspective));
    EXPECT_EQ(qobject_cast<OxCamera*>(node("orthographic"))->getType(), int(OxCamera::Orthographic));

    EXPECT_TRUE(qobject_cast<OxWarpenBase*>(node("base")));
    auto* zone = qobject_cast<OxWarpenZone*>(node("zone"));
    ASSERT_TRUE(zone);
    ASSERT_EQ(zone->getSpline().getNumPoints(), 3);
    // 0.5 and 0.25 are exact in binary, so they can be compared without a tolerance.
    EXPECT_EQ(zone->getSpline().getX(1), 0.5f);
    EXPECT_EQ(zone->getSpline().getY(1), 0.25f);

    auto* custom = qobject_cast<ColladaTestNode*>(node("custom"));
    ASSERT_TRUE(custom);
    EXPECT_EQ(static_cast<OxFloatProperty*>(custom->findProperty(QStringLiteral("glow")))->getValue(), 3.0f);
}

// Other programs' form of the file: only the placement of every origin counts.
TEST_F(ColladaImportRoundTripTest, GenericProfilePlacesEveryOrigin)
{
    const QMap<QString, Original> original = roundTrip(OxOXACOLLADAExporter::GenericCollada);
    for (auto entry = original.begin(); entry != original.end(); ++entry) {
        SCOPED_TRACE(entry.key().toStdString());
        OxNode* made = node(entry.key());
        ASSERT_TRUE(made);
        oxtest::expectNear(made->getWSPos(), entry->worldOrigin, 1e-3f);
        const OxQuat rotation = made->getWSRot();
        // A quaternion and its negative stand for the same rotation, hence the absolute value of
        // the dot product. For unit quaternions it is the cosine of half the angle between them,
        // so 1e-4 allows about 1.6 degrees.
        const float dot = rotation.x * entry->worldRotation.x + rotation.y * entry->worldRotation.y +
                          rotation.z * entry->worldRotation.z + rotation.w * entry->worldRotation.w;
        EXPECT_NEAR(std::abs(dot), 1.0, 1e-4);
    }
}

// A file of meshes without materials comes in and goes out again, in either
// profile, with one default material, not one for each mesh.
TEST_F(ColladaImportRoundTripTest, MeshesWithoutMaterialsShareOneExportedMaterial)
{
    QByteArray geometries, nodes;
    for (const char* id : {"a", "b", "c"}) {
        const QByteArray name(id);
        // The ids are built from the mesh's name: for "a" the source is a-p, its array a-pa and
        // the vertices a-v. The references starting with # have to match them. The triangles name
        // no material.
        geometries += "<geometry id=\"" + name + "\"><mesh><source id=\"" + name + "-p\"><float_array id=\"" + name +
                      "-pa\" count=\"9\">0 0 0 1 0 0 0 1 0</float_array><technique_common><accessor source=\"#" + name +
                      "-pa\" count=\"3\" stride=\"3\"><param name=\"X\" type=\"float\"/><param name=\"Y\" "
                      "type=\"float\"/><param name=\"Z\" type=\"float\"/></accessor></technique_common></source>"
                      "<vertices id=\"" +
                      name + "-v\"><input semantic=\"POSITION\" source=\"#" + name +
                      "-p\"/></vertices><triangles count=\"1\"><input semantic=\"VERTEX\" source=\"#" + name +
                      "-v\" offset=\"0\"/><p>0 1 2</p></triangles></mesh></geometry>";
        nodes += "<node id=\"" + name + "-node\" name=\"" + name + "-node\"><instance_geometry url=\"#" + name + "\"/></node>";
    }
    ASSERT_EQ(
        importFile(writeFile(QStringLiteral("plain.dae"),
                             documentText(nodes, defaultAsset(), "<library_geometries>" + geometries + "</library_geometries>"))),
        0U);
    // Three shaped nodes show that the meshes were not merged on import, which would make a single
    // material prove nothing.
    ASSERT_EQ(shapedNodes().size(), 3);
    // The scene is not emptied between the passes, so both files are written from the same import.
    for (int profile : {0, 1}) {
        SCOPED_TRACE(profile);
        const QString file = filePath(QStringLiteral("plain%1.dae").arg(profile));
        OxFileIOSettings options = profileOptions(profile);
        ASSERT_EQ(OxOXACOLLADAExporter().write(file, &options), 0U);
        // local-name() matches whatever namespace the file declares. The path counts the material
        // elements directly in the library, not the places that use them.
        EXPECT_EQ(xpathText(file, QStringLiteral("count(//*[local-name()='library_materials']/*[local-name()='material'])")),
                  QStringLiteral("1"));
    }
}

} // namespace
