#include "colladafigurescene.h"
#include "colladahumanfigure.h"
#include "colladaimportfixture.h"
#include "oxbone.h"
#include "oxcamera.h"
#include "oxcolladaundatedlines.h"
#include "oxcolorproperty.h"
#include "oxdefaultmaterial.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxposerjointparam.h"
#include "oxposertwistparam.h"
#include "oxskeleton.h"
#include "oxspotlight.h"
#include "oxvertexmesh.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenmodifier.h"
#include "oxwarpenzone.h"
#include "oxweld.h"

#include <QMap>
#include <QTextStream>
#include <cmath>

namespace {

// Exported values come back through single floats and unit conversions: a
// thousandth is the precision compared.
QString number(double value)
{
    return std::fabs(value) < 5e-4 ? QStringLiteral("0") : QString::number(value, 'f', 3);
}

QString fine(double value)
{
    return std::fabs(value) < 5e-6 ? QStringLiteral("0") : QString::number(value, 'f', 5);
}

QString vec(const OxVec3& v)
{
    return QLatin1Char('(') + number(v.x) + QLatin1Char(' ') + number(v.y) + QLatin1Char(' ') + number(v.z) + QLatin1Char(')');
}

QString ownerDotName(const OxProperty* property)
{
    if (!property)
        return QStringLiteral("none");
    return (property->getOwner() ? property->getOwner()->getName() : QStringLiteral("?")) + QLatin1Char('.') +
           property->getName();
}

// Value and ERC links of every numeric property of `element`.
void dumpChannels(QTextStream& out, const OxElement& element)
{
    for (OxProperty* property : element.propertyList()) {
        auto* numeric = qobject_cast<OxNumericProperty*>(property);
        if (!numeric)
            continue;
        out << "  ." << property->getName() << " = " << number(numeric->getDoubleValue());
        if (numeric->getLinkProperty())
            out << " follows " << ownerDotName(numeric->getLinkProperty());
        for (int c = 0; c < property->getNumControllers(); ++c) {
            if (auto* link = qobject_cast<OxERCLink*>(property->getController(c)))
                out << " link(" << link->getType() << " " << number(link->getScalar()) << " " << number(link->getAddend()) << " "
                    << ownerDotName(link->getProperty()) << ")";
        }
        out << "\n";
    }
}

void dumpMesh(QTextStream& out, const OxVertexMesh* mesh)
{
    if (!mesh) {
        out << "    no mesh\n";
        return;
    }
    out << "    vertices";
    for (const OxVec3& v : mesh->getVertices())
        out << " " << vec(v);
    if (const auto* poly = qobject_cast<const OxPolyMesh*>(mesh))
        out << " faces " << poly->getNumTris() << "/" << poly->getNumQuads() << "/" << poly->getNumPolys();
    out << "\n";
}

void dumpModifier(QTextStream& out, OxModifier* modifier)
{
    auto* joint = qobject_cast<OxPoserJoint*>(modifier);
    // The document keeps no name for a Poser joint.
    out << "   modifier " << modifier->className() << " " << (joint ? QString() : modifier->getName()) << "\n";
    dumpChannels(out, *modifier);
    if (auto* morph = qobject_cast<OxMorph*>(modifier)) {
        out << "    deltas";
        for (int d = 0; d < morph->getDeltas()->getNumDeltas(); ++d)
            out << " " << morph->getDeltas()->getDeltaIndex(d) << vec(morph->getDeltas()->getDeltaVec(d));
        out << "\n";
    }
    if (auto* warpen = qobject_cast<OxWarpenModifier*>(modifier))
        out << "    deformer " << (warpen->getWarpen() ? warpen->getWarpen()->getName() : QStringLiteral("-")) << "\n";
    if (joint) {
        for (int p = 0; p < joint->getNumParams(); ++p) {
            OxPoserJointParam* param = joint->getParam(p);
            out << "    param " << param->className() << " " << param->getName() << " axis " << param->getAxis() << " driver "
                << ownerDotName(param->getDriver());
            // Joint parameters are compared within 1e-5.
            if (auto* bend = qobject_cast<OxPoserBendParam*>(param))
                out << " angles " << fine(bend->getStaticA()) << " " << fine(bend->getDynamicB()) << " "
                    << fine(bend->getDynamicC()) << " " << fine(bend->getStaticD()) << " bulge " << fine(bend->getPosLeftBulge());
            if (auto* twist = qobject_cast<OxPoserTwistParam*>(param))
                out << " zone " << fine(twist->getStart()) << ".." << fine(twist->getEnd());
            out << "\n";
        }
    }
}

// The modifiers of `object` as compared. A bone's morphs come back ahead of
// its Poser joint, where the application puts them; every imported bone gets
// a Poser joint, one without parameters where the original had none, which
// changes nothing and is left out.
QList<OxModifier*> comparedModifiers(OxObject* object, bool bone)
{
    QList<OxModifier*> morphs, others;
    for (int m = 0; m < object->getNumModifiers(); ++m) {
        OxModifier* modifier = object->getModifier(m);
        auto* joint = qobject_cast<OxPoserJoint*>(modifier);
        if (joint && joint->getNumParams() == 0)
            continue;
        (bone && qobject_cast<OxMorph*>(modifier) ? morphs : others).append(modifier);
    }
    return morphs + others;
}

bool hasMorph(const OxObject* object)
{
    for (int m = 0; m < object->getNumModifiers(); ++m) {
        if (qobject_cast<OxMorph*>(object->getModifier(m)))
            return true;
    }
    return false;
}

// One node as text: class, parent and children, placement, channels, object
// (shapes, materials, modifiers) and what the node's kind links to. The
// parent `topParent` is written as "-".
QString dumpNode(OxNode* node, const OxNode* topParent)
{
    QString text;
    QTextStream out(&text);
    OxNode* parent = node->getNodeParent();
    out << node->className() << " \"" << node->getLabel() << "\" parent "
        << (parent && parent != topParent ? parent->getName() : QStringLiteral("-")) << " children";
    for (int c = 0; c < node->getNumNodeChildren(); ++c)
        out << " " << node->getNodeChild(c)->getName();
    const OxQuat q = node->getOrientation();
    out << "\n origin " << vec(node->getOrigin()) << " end " << vec(node->getEndPoint()) << " orient " << number(q.x) << " "
        << number(q.y) << " " << number(q.z) << " " << number(q.w) << " order " << int(node->getRotationOrder().getOrder())
        << " hidden " << node->isHidden() << "\n";
    dumpChannels(out, *node);
    if (auto* skeleton = qobject_cast<OxSkeleton*>(node)) {
        if (skeleton->getFollowTarget())
            out << " conforms to " << skeleton->getFollowTarget()->getName() << "\n";
        for (int w = 0; w < skeleton->getNumWelds(); ++w)
            out << " weld " << skeleton->getWeld(w)->getWeldBone()->getName() << " -> "
                << skeleton->getWeld(w)->getTargetBone()->getName() << "\n";
    }
    if (auto* warpen = qobject_cast<OxWarpen*>(node))
        out << " base " << (warpen->getBase() ? warpen->getBase()->getName() : QStringLiteral("-")) << " zone "
            << (warpen->getZone() ? warpen->getZone()->getName() : QStringLiteral("-")) << "\n";
    if (auto* camera = qobject_cast<OxCamera*>(node))
        out << " camera type " << camera->getType() << "\n";
    const bool bone = qobject_cast<OxBone*>(node);
    if (OxObject* object = node->getObject()) {
        // A figure goes out as one skinned mesh: its parts come back named
        // "<figure>_<bone>". A prop with morphs goes out as a morph instance,
        // whose name the document library keeps in memory only: its shape
        // comes back unnamed.
        const bool unnamedShape = bone || hasMorph(object);
        for (int s = 0; s < object->getNumShapes(); ++s) {
            OxShape* shape = object->getShape(s);
            out << "  shape " << shape->className() << " " << (unnamedShape ? QString() : shape->getName()) << " materials";
            for (int m = 0; m < shape->getNumMaterials(); ++m)
                out << " " << shape->getMaterial(m)->getName();
            out << "\n";
            dumpMesh(out, shape->getGeometry());
        }
        for (OxModifier* modifier : comparedModifiers(object, bone))
            dumpModifier(out, modifier);
    }
    return text;
}

// Every node of the scene below `root` (the scene's nodes when null), by path.
QMap<QString, QString> dumpTree(OxNode* root)
{
    QList<OxNode*> nodes;
    if (root) {
        root->getNodeChildren(nodes, true);
    } else {
        for (OxNode* node : oxScene->getNodeList())
            nodes.append(node);
    }
    QMap<QString, QString> dumps;
    for (OxNode* node : qAsConst(nodes)) {
        // Keyed by path: the two figures have bones of the same names.
        QString path = node->getName();
        for (OxNode* parent = node->getNodeParent(); parent && parent != root; parent = parent->getNodeParent())
            path = parent->getName() + QLatin1Char('/') + path;
        dumps.insert(path, dumpNode(node, root));
    }
    return dumps;
}

class ColladaMixedSceneRoundTripTest : public ColladaImportFixture {
protected:
    // A triangle prop with two morphs, one of them set.
    static OxNode* addMorphedProp()
    {
        OxPolyShape* shape = triangleShape(QStringLiteral("boxShape"), 10);
        shape->addMaterial(new OxDefaultMaterial(QStringLiteral("paint")));
        OxNode* prop = addProp(QStringLiteral("box"), {shape}, OxVec3(5, 0, 0));
        const struct {
            const char* name;
            int vertex;
            OxVec3 delta;
            float value;
        } morphs[] = {{"Squash", 1, OxVec3(0, -2, 0), 0.5f}, {"Stretch", 2, OxVec3(0, 3, 1), 0.0f}};
        for (const auto& m : morphs) {
            auto* morph = new OxMorph(new OxMorphDeltas(QLatin1String(m.name), 3));
            morph->setName(QLatin1String(m.name));
            morph->getDeltas()->addDelta(m.vertex, m.delta);
            morph->getValueChannel()->setValue(m.value);
            prop->getObject()->addModifier(morph);
        }
        return prop;
    }
};

TEST_F(ColladaMixedSceneRoundTripTest, OwnProfileRestoresEveryNodeOfAMixedScene)
{
    ColladaHumanFigure human;
    human.hip->getXRotControl()->setValue(10);
    // An item conformed to the figure. The document keeps the figure it
    // conforms to, not the bone each of its bones follows.
    ColladaFigureScene shirt(false, QStringLiteral("Shirt"));
    shirt.figure->setFollowTarget(human.figure);
    shirt.hip->setFollowBone(human.hip);
    shirt.chest->setFollowBone(human.chest);
    OxNode* box = addMorphedProp();

    OxWarpen* deformer = addDeformer();
    OxWarpenModifier* modifier = deformer->applyToNode(box);
    ASSERT_TRUE(modifier);
    modifier->getValueChannel()->setValue(0.5f);
    ASSERT_TRUE(
        modifier->getValueChannel()->insertController(new OxERCLink(OxERCLink::Times, human.hip->getXRotControl(), 2.0f, 0.25f)));

    auto* spot = new OxSpotLight(QStringLiteral("spot"));
    spot->getSpreadAngleControl()->setValue(60);
    spot->getDiffuseColorControl()->setColorValue(QColor(255, 0, 0));
    spot->getYPosControl()->setValue(100);
    spot->getXRotControl()->setValue(-90);
    oxScene->addNode(spot);
    auto* camera = new OxCamera(QStringLiteral("camera"), OxCamera::Perspective);
    camera->getZPosControl()->setValue(300);
    oxScene->addNode(camera);

    const QMap<QString, QString> before = dumpTree(nullptr);
    OxFileIOSettings options = profileOptions(OxOXACOLLADAExporter::OXACollada);
    // Every morph, not only those of the options frame's list.
    options.setBoolValue(QStringLiteral("UseModifierLists"), false);
    const QString file = filePath(QStringLiteral("mixed.dae"));
    ASSERT_EQ(OxOXACOLLADAExporter().write(file, &options), 0U);
    oxScene->clear();
    ASSERT_EQ(importFile(file), 0U);

    EXPECT_FALSE(node(QStringLiteral("RootNode")));
    const QMap<QString, QString> after = dumpTree(nullptr);
    EXPECT_EQ(after.keys(), before.keys());
    OxNode* body = node(QStringLiteral("Body"));
    auto* hip = body ? qobject_cast<OxBone*>(body->findNodeChild(QStringLiteral("hip"), true)) : nullptr;
    ASSERT_TRUE(hip && hip->getObject());
    EXPECT_EQ(hip->getObject()->getShape(0)->getName(), QStringLiteral("Body_hip"));
    for (auto original = before.begin(); original != before.end(); ++original)
        EXPECT_EQ(after.value(original.key()).toStdString(), original.value().toStdString()) << qPrintable(original.key());

    // Exported again, the scene gives a valid document that reads back with the same nodes.
    const int nodes = oxScene->getNumNodes();
    ASSERT_TRUE(exportValidatedAndImport(QStringLiteral("mixed-again.dae"), options));
    // The same tree: the export's wrapper of the roots does not come back as a node.
    EXPECT_EQ(oxScene->getNumNodes(), nodes);
    EXPECT_FALSE(node(QStringLiteral("RootNode")));
    EXPECT_EQ(dumpTree(nullptr), after);
    // The second and the third export are the same bytes, but for the time they were written.
    const QString third = filePath(QStringLiteral("mixed-third.dae"));
    ASSERT_EQ(OxOXACOLLADAExporter().write(third, &options), 0U);
    const QList<QByteArray> secondLines = oxtest::undatedColladaLines(filePath(QStringLiteral("mixed-again.dae"))),
                            thirdLines = oxtest::undatedColladaLines(third);
    for (int i = 0; i < qMin(secondLines.size(), thirdLines.size()); ++i)
        ASSERT_EQ(secondLines[i].toStdString(), thirdLines[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(secondLines.size(), thirdLines.size());
}

} // namespace
