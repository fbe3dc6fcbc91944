/*
 * Builds a small figure with bones, joints, a weld, an IK chain and linked dials in the
 * application's scene, as input for the export tests. The constructor makes the bones first,
 * because joints, weld, chain and dials all point at them, then the optional morphs, and puts the
 * finished skeleton into the scene last. The struct keeps plain pointers into that tree and
 * deletes nothing, so they are good only while the scene keeps the figure.
 */
#include "colladahumanfigure.h"

#include "colladafigurescene.h"
#include "oxbone.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxposerbendparam.h"
#include "oxposerikchain.h"
#include "oxposerikchains.h"
#include "oxposerjoint.h"
#include "oxposertwistparam.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxweld.h"

namespace {

OxBone* addBoneAtOrigin(OxNode* parent, const QString& name, float x, float y)
{
    OxBone* bone = ColladaFigureScene::addBone(parent, name, y, x);
    bone->setOrigin(OxVec3(x, y, 0));
    return bone;
}

OxFloatProperty* addNamedFloat(OxNode* node, const QString& name)
{
    auto* property = new OxFloatProperty(name, true);
    node->addProperty(property);
    return property;
}

// The morph holds a single delta that moves one vertex by 0.25 along z, so the morphed shape
// differs from the base at that vertex only.
OxMorph* addHeadMorph(OxBone* bone, const QString& name, int vertex)
{
    auto* morph = new OxMorph(new OxMorphDeltas(name, 3));
    morph->setName(name);
    morph->getDeltas()->addDelta(vertex, OxVec3(0, 0, 0.25f));
    bone->getObject()->addModifier(morph);
    return morph;
}

} // namespace

ColladaHumanFigure::ColladaHumanFigure(bool withMorphs)
{
    figure = new OxSkeleton(QStringLiteral("Body"));
    hip = addBoneAtOrigin(figure, QStringLiteral("hip"), 0, 0);
    abdomen = addBoneAtOrigin(hip, QStringLiteral("abdomen"), 0, 1);
    chest = addBoneAtOrigin(abdomen, QStringLiteral("chest"), 0, 2);
    head = addBoneAtOrigin(chest, QStringLiteral("head"), 0, 3);
    lArm = addBoneAtOrigin(chest, QStringLiteral("lArm"), 1, 2);
    rArm = addBoneAtOrigin(chest, QStringLiteral("rArm"), -1, 2);
    bones = {hip, abdomen, chest, head, lArm, rArm};

    // The hip is left out, so five bones get a bend and the two arms a twist as well: 5 + 2 = 7
    // entries in jointParams, which the read-back test expects to find as drivers.
    for (OxBone* bone : {abdomen, chest, head, lArm, rArm}) {
        auto* joint = new OxPoserJoint(QStringLiteral("joint"));
        auto* bend = new OxPoserBendParam(bone->getZRotControl(), OxPoserJointParam::ZAxis);
        bend->setObjectName(QStringLiteral("bend"));
        joint->addJointParam(bend);
        jointParams << bend;
        if (bone == lArm || bone == rArm) {
            auto* twist = new OxPoserTwistParam(bone->getXRotControl(), OxPoserJointParam::XAxis);
            twist->setObjectName(QStringLiteral("twist"));
            joint->addJointParam(twist);
            jointParams << twist;
        }
        bone->getObject()->addModifier(joint);
    }

    figure->addWeld(new OxWeld(abdomen, hip));
    auto* chains = new OxPoserIKChains;
    auto* chain = new OxPoserIKChain;
    chain->setLabel(QStringLiteral("LeftArm"));
    chain->setActive(true);
    chain->setGoal(lArm);
    chain->addLink(chest, 0.5f);
    chain->addLink(lArm, 1.0f);
    chains->addChain(chain);
    figure->addDataItem(chains);

    smileDial = addNamedFloat(head, QStringLiteral("smileDial"));
    leadReach = addNamedFloat(lArm, QStringLiteral("reach"));
    followReach = addNamedFloat(rArm, QStringLiteral("reach"));
    followReach->linkTo(leadReach);
    if (withMorphs) {
        morphs << addHeadMorph(head, QStringLiteral("Smile"), 1) << addHeadMorph(head, QStringLiteral("Blink"), 2);
        // Smile is the first morph in the list, so it gets the link and Blink gets none. The dial
        // has to exist before this line.
        morphs.first()->getValueChannel()->insertController(new OxERCLink(OxERCLink::DeltaAdd, smileDial, 1.0f, 0.0f));
    }
    oxScene->addNode(figure);
}
