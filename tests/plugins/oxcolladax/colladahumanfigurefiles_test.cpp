/*
 * Exports the human figure to COLLADA files and checks what several readers find in them. Each
 * test builds the figure in the scene, writes it through exportHuman, which also validates the
 * file against the schema, and compares the result with the figure's own pointers and lists. The
 * generic profile is read through assimp and pycollada, the enhanced one through XPath queries and
 * the document library. Several expected counts follow from the figure's layout, so a change to
 * its bones, joints, links or morphs has to be matched here.
 */
#include "colladaexportfixture.h"
#include "colladahumanfigure.h"
#include "oxbone.h"
#include "oxcolladapropertyexport.h"
#include "oxcolladapropertylinks.h"
#include "oxcolladatools.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxposerjoint.h"
#include "oxposerjointparam.h"
#include "oxskeleton.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QVariant>

namespace {

// Compares local names, so the query matches whatever namespace prefix the document uses.
QString humanNodeNamed(const QString& name)
{
    return QStringLiteral("//*[local-name()='node'][@name='%1']").arg(name);
}

class ColladaHumanFigureFilesTest : public ColladaExportFixture {
protected:
    // Exports the scene in `profile` with full morph targets, welded and
    // without unused vertices, every morph included; the file's path.
    QString exportHuman(const QString& name, int profile)
    {
        const QString file = filePath(name);
        OxFileIOSettings options = fullTargetOptions(profile);
        options.setBoolValue(QStringLiteral("WeldGeometry"), true);
        options.setBoolValue(QStringLiteral("RemoveUnusedVerts"), true);
        // ASSERT needs a function that returns void, so both checks here are EXPECT: a failed
        // write or an invalid file is recorded, the path is still returned and the caller goes on
        // to read it.
        EXPECT_EQ(OxOXACOLLADAExporter().write(file, &options), 0U);
        const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
        EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
        return file;
    }
};

// The skeleton comes first and the bones follow in their list order, seven names in all from
// "Body" to "rArm". The skin's joint list is compared with this order, not just with the set of
// names.
QStringList humanNodeNames(const ColladaHumanFigure& human)
{
    QStringList names{human.figure->getName()};
    for (const OxBone* bone : human.bones)
        names << bone->getName();
    return names;
}

TEST_F(ColladaHumanFigureFilesTest, GenericProfileSkinIsReadByOtherPrograms)
{
    // Leaves the morphs out, so the skin is tested directly over the geometry; the next test puts
    // a morph beneath it.
    ColladaHumanFigure human(false);
    const QString file = exportHuman(QStringLiteral("human.dae"), OxOXACOLLADAExporter::GenericCollada);

    const OxColladaTools::Result dump = OxColladaTools::assimpDump(file);
    ASSERT_TRUE(dump.ok()) << dump.output.toStdString();
    // A set, so a bone name that the dump lists more than once counts once.
    QSet<QString> dumpedBones;
    QRegularExpressionMatchIterator bones = QRegularExpression("<Bone name=\"([^\"]*)\">").globalMatch(dump.output);
    while (bones.hasNext())
        dumpedBones << bones.next().captured(1);
    for (const OxBone* bone : human.bones)
        EXPECT_TRUE(dumpedBones.contains(bone->getName())) << bone->getName().toStdString();
    const QStringList names = humanNodeNames(human);
    // subtract() removes the names from dumpedBones itself, so this check has to stay behind the
    // loop that looks each bone up. The skeleton's own name is allowed as a bone here but not
    // required.
    EXPECT_TRUE(dumpedBones.subtract(QSet<QString>(names.begin(), names.end())).isEmpty()) << "only the figure's nodes are bones";

    const QJsonObject read = OxColladaTools::pyColladaGeometry(file);
    EXPECT_TRUE(read.value("errors").toArray().isEmpty()) << QJsonDocument(read).toJson().toStdString();
    const QJsonArray skins = read.value("skins").toArray();
    // Stops the test when there is no skin, because first() needs an array that is not empty.
    ASSERT_EQ(skins.size(), 1) << QJsonDocument(read).toJson().toStdString();
    const QJsonObject skin = skins.first().toObject();
    const QJsonArray joints = skin.value("joints").toArray();
    EXPECT_EQ(joints.toVariantList(), QVariant(humanNodeNames(human)).toList());
    const QJsonArray influences = skin.value("influences").toArray();
    // Six triangles give 18 vertices, and welding the abdomen to the hip merges one pair, which
    // leaves 17.
    EXPECT_EQ(influences.size(), 6 * 3 - 1) << "the abdomen's seam vertex is welded to the hip's";
    for (int v = 0; v < influences.size(); ++v) {
        // Each influence is a pair with the weight at index 1. The weights of one vertex have to
        // add up to 1, with 1e-5 left for rounding.
        double sum = 0.0;
        for (const QJsonValue& pair : influences.at(v).toArray())
            sum += pair.toArray().at(1).toDouble();
        EXPECT_NEAR(sum, 1.0, 1e-5) << "vertex " << v;
    }
    // The root's centre (the origin) minus each joint's centre.
    const QJsonArray binds = skin.value("inverse_bind_matrices").toArray();
    ASSERT_EQ(binds.size(), joints.size());
    for (int j = 0; j < joints.size(); ++j) {
        SCOPED_TRACE(joints.at(j).toString().toStdString());
        // Joint 0 is the skeleton, which is not in the bone list, so joint j belongs to bone j - 1
        // and joint 0 is compared with a centre at zero.
        const OxBone* bone = j == 0 ? nullptr : human.bones.at(j - 1);
        const OxVec3 centre = bone ? bone->getOrigin() : OxVec3();
        const QJsonArray matrix = binds.at(j).toArray();
        ASSERT_EQ(matrix.size(), 16);
        // Indexes 3, 7 and 11 are the last column of a 4x4 matrix stored row by row, its
        // translation. For the head, with its origin at (0, 3, 0), they have to read 0, -3 and 0.
        EXPECT_NEAR(matrix.at(3).toDouble(), -centre.x, 1e-5);
        EXPECT_NEAR(matrix.at(7).toDouble(), -centre.y, 1e-5);
        EXPECT_NEAR(matrix.at(11).toDouble(), -centre.z, 1e-5);
    }
}

TEST_F(ColladaHumanFigureFilesTest, GenericProfileSkinsTheMorphOfFullTargets)
{
    ColladaHumanFigure human;
    const QString file = exportHuman(QStringLiteral("humanMorphs.dae"), OxOXACOLLADAExporter::GenericCollada);

    // With morphs the skin takes the morph as its source instead of the geometry, and the morph in
    // turn names "Body-geom" as its base.
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "string(//*[local-name()='skin']/@source)"), "#Body-morph");
    const OxColladaTools::Result dump = OxColladaTools::assimpDump(file);
    EXPECT_TRUE(dump.ok()) << dump.output.toStdString();
    EXPECT_TRUE(dump.output.contains("<Bone name=\"head\">")) << "assimp reads the skin over the morph";

    const QJsonObject read = OxColladaTools::pyColladaGeometry(file);
    const QJsonArray morphs = read.value("morphs").toArray();
    ASSERT_EQ(morphs.size(), 1) << QJsonDocument(read).toJson().toStdString();
    const QJsonObject morph = morphs.first().toObject();
    EXPECT_EQ(morph.value("id").toString(), "Body-morph");
    const QString base = morph.value("source").toString();
    EXPECT_EQ(base, "Body-geom");
    const QJsonArray targets = morph.value("targets").toArray();
    ASSERT_EQ(targets.size(), 2);
    // A full target holds every vertex of its base.
    QHash<QString, int> positionCounts;
    // Collects the number of positions under each geometry's id, so that base and targets can be
    // compared by the ids the morph names.
    for (const QJsonValue& geometry : read.value("geometries").toArray()) {
        const QJsonObject sources = geometry.toObject().value("sources").toObject();
        for (auto source = sources.begin(); source != sources.end(); ++source) {
            if (source.key().contains("-positions"))
                positionCounts[geometry.toObject().value("id").toString()] = source.value().toArray().size();
        }
    }
    // value() gives 0 for an id that is not in the hash, so without this check a missing base and
    // missing targets would compare equal as 0 and 0.
    ASSERT_GT(positionCounts.value(base), 0) << QJsonDocument(read).toJson().toStdString();
    for (const QJsonValue& target : targets)
        EXPECT_EQ(positionCounts.value(target.toString()), positionCounts.value(base)) << target.toString().toStdString();
}

TEST_F(ColladaHumanFigureFilesTest, EnhancedProfileKeepsTheFiguresExtras)
{
    ColladaHumanFigure human;
    const QString file = exportHuman(QStringLiteral("humanEnhanced.dae"), OxOXACOLLADAExporter::OXACollada);

    EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(//*[local-name()='face_set'])"), QString::number(human.bones.size()))
        << "one facet group per bone";
    const QString skinExtra = "//*[local-name()='skin_extra']";
    // One weld and one chain are expected because the figure's constructor adds one of each.
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(" + skinExtra + "//*[local-name()='joint_weld'])"), "1");
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(" + skinExtra + "//*[local-name()='chains']/*)"), "1");
    for (const OxBone* bone : human.bones) {
        SCOPED_TRACE(bone->getName().toStdString());
        const QString rig = humanNodeNamed(bone->getName()) + "/*[local-name()='extra']//*[local-name()='poser_rig']";
        // Every bone has to be written with a rig, even the hip, whose rig holds no joint. The
        // chest has one joint for its bend, an arm two for bend and twist, and each joint has one
        // driver.
        const int params = bone == human.hip ? 0 : (bone == human.lArm || bone == human.rArm ? 2 : 1);
        EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(" + rig + ")"), "1");
        EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(" + rig + "//*[local-name()='joint'])"), QString::number(params));
        EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(" + rig + "//*[local-name()='joint']/*[local-name()='driver'])"),
                  QString::number(params));
    }
    for (const char* morph : {"Smile", "Blink"}) {
        SCOPED_TRACE(morph);
        const QString value =
            humanNodeNamed("head") + QStringLiteral("//*[local-name()='property'][@sid='%1']/*[local-name()='value']").arg(morph);
        EXPECT_EQ(ColladaExportFixture::xpathText(file, "string(" + value + "/@source)"), "#Body-morph");
        // The attribute is a reference with a leading #, which is checked first and then cut off
        // with mid(1) to get the id that is looked up among the geometries.
        const QString target = ColladaExportFixture::xpathText(file, "string(" + value + "/@morph_target)");
        ASSERT_TRUE(target.startsWith('#')) << target.toStdString();
        EXPECT_EQ(ColladaExportFixture::xpathText(
                      file, QStringLiteral("count(//*[local-name()='geometry'][@id='%1'])").arg(target.mid(1))),
                  "1")
            << "the morph target names a written target";
    }
}

// Every master, link controller, joint driver and source of the scene has
// its counterpart in the document as the document library reads it back.
TEST_F(ColladaHumanFigureFilesTest, EnhancedProfileReadsBackWithEveryReferenceResolved)
{
    ColladaHumanFigure human;
    const QString file = exportHuman(QStringLiteral("humanReadBack.dae"), OxOXACOLLADAExporter::OXACollada);
    CioSmartPtr<ICioDocument> document;
    *document.Slot() = CioCreateDocument();
    ASSERT_EQ(document->NewDocument(nullptr), CIO_OK);
    ASSERT_EQ(document->Load(file.toUtf8().constData()), CIO_OK);
    ICioMorph* morph = document->FindMorph("Body-morph");
    ASSERT_NE(morph, nullptr);
    // Looks a written node up by the name of its scene node, which is unambiguous because the
    // figure's node names all differ.
    const auto readNode = [&document](const OxNode* node) { return document->FindNode(node->getName().toUtf8().constData()); };

    int masters = 0, links = 0, drivers = 0, morphTargets = 0;
    for (OxBone* bone : human.bones) {
        SCOPED_TRACE(bone->getName().toStdString());
        ICioNode* node = readNode(bone);
        ASSERT_NE(node, nullptr);
        QList<OxProperty*> carried;
        OxColladaPropertyLinks::collectNodeProperties(bone, carried);
        for (OxProperty* scene : carried) {
            SCOPED_TRACE(scene->getName().toStdString());
            // The lookup uses the exporter's own naming, so a property whose written name differs
            // from its scene name is still found.
            const int index = node->FindProperty(OxColladaPropertyExport::getPropertyExportName(scene).toUtf8().constData());
            ASSERT_GE(index, 0) << "every property the bone carries is written";
            ICioProperty* read = node->GetProperty(index);
            auto* numeric = qobject_cast<OxNumericProperty*>(scene);
            // Picks a property that follows another one, not the one being followed. In the figure
            // that is "reach" on "rArm", and its master has the same name on "lArm".
            if (numeric && numeric->isLinked() && !numeric->isMaster()) {
                ICioProperty* master = read->GetMaster();
                ASSERT_NE(master, nullptr);
                EXPECT_EQ(QString::fromUtf8(master->GetName()), numeric->getLinkProperty()->getName());
                ++masters;
            }
            // Links and controllers are paired by index in the loop below, so their counts have to
            // agree first and their order has to be kept.
            ASSERT_EQ(read->GetLinkCount(), scene->getNumControllers());
            for (int i = 0; i < read->GetLinkCount(); ++i) {
                auto* link = qobject_cast<OxERCLink*>(scene->getController(i));
                ASSERT_NE(read->GetLink(i)->GetController(), nullptr);
                EXPECT_EQ(QString::fromUtf8(read->GetLink(i)->GetController()->GetName()), link->getProperty()->getName());
                ++links;
            }
            // The source tells where a property's value lives: a node property points at the node
            // just read, a morph property at the morph together with a target, and the rest at
            // nothing.
            if (OxColladaPropertyLinks::isNodeProperty(scene)) {
                EXPECT_EQ(read->GetSource(), static_cast<ICioDom*>(node));
            } else if (OxColladaPropertyLinks::isMorphProperty(scene)) {
                EXPECT_EQ(read->GetSource(), static_cast<ICioDom*>(morph));
                EXPECT_NE(read->GetMorphTarget(), nullptr);
                ++morphTargets;
            } else {
                EXPECT_EQ(read->GetSource(), nullptr) << "a geometry or bend control belongs to no document object";
            }
        }
        OxPoserJoint* joint = OxPoserJoint::findJoint(bone);
        ICioPoserRig* rig = node->GetPoserRig();
        ASSERT_NE(rig, nullptr);
        // The hip has no joint, so its rig has to be present but empty; for the other bones the
        // rig holds one joint per parameter.
        ASSERT_EQ(rig->GetJointCount(), joint ? joint->getNumParams() : 0);
        for (int i = 0; i < rig->GetJointCount(); ++i) {
            // Compares pointers, which works because both sides come from the same loaded
            // document.
            EXPECT_EQ(rig->GetJoint(i)->GetDriver(), readNode(joint->getParam(i)->drivingNode())) << i;
            ++drivers;
        }
    }
    // The totals show that the branches above ran at all: one follower, one link on Smile, two
    // morph targets and seven drivers. Without them the loops could pass with nothing to compare.
    EXPECT_EQ(masters, 1);
    EXPECT_EQ(links, 1);
    EXPECT_EQ(morphTargets, 2);
    EXPECT_EQ(drivers, human.jointParams.size());
}

} // namespace
