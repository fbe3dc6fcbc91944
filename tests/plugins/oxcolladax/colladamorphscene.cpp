/*
 * Builds a scene of three labelled figures whose bones carry morphs, other modifiers or nothing,
 * and keeps pointers to the modifiers for tests to use. Small helpers each create one node or
 * modifier, attach it to its parent and return it, so the constructor can nest the calls.
 */
#include "colladamorphscene.h"

#include "oxbone.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxposerjoint.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxwarpenmodifier.h"

namespace {

OxSkeleton* addMorphSceneFigure(const QString& label)
{
    auto* figure = new OxSkeleton(label);
    figure->setLabel(label);
    oxScene->addNode(figure);
    return figure;
}

// Returns the bone's object, which is where modifiers go, or null for a bone made without one.
// Such a result must not be passed to the modifier helpers, as they dereference it.
OxObject* addMorphSceneBone(OxSkeleton* figure, const QString& label, bool withObject)
{
    auto* bone = new OxBone(label);
    bone->setLabel(label);
    figure->addNodeChild(bone);
    if (!withObject)
        return nullptr;
    auto* object = new OxObject(label);
    bone->setObject(object);
    return object;
}

// Being a template, it hands back the concrete type it was given, so results can go straight into
// typed members.
template <class Modifier> Modifier* addMorphSceneModifier(OxObject* object, Modifier* modifier, const QString& label)
{
    modifier->setName(label);
    modifier->setLabel(label);
    object->addModifier(modifier);
    return modifier;
}

OxMorph* addMorphSceneMorph(OxObject* object, const QString& label)
{
    return addMorphSceneModifier(object, new OxMorph(new OxMorphDeltas(label)), label);
}

} // namespace

// The name "Smile" appears on two bones of Ann and on one of Bob, so a name alone does not
// identify a morph here.
ColladaMorphScene::ColladaMorphScene()
{
    ann = addMorphSceneFigure(QStringLiteral("Ann"));
    OxObject* hip = addMorphSceneBone(ann, QStringLiteral("hip"), true);
    annHipSmile = addMorphSceneMorph(hip, QStringLiteral("Smile"));
    annHipBend = addMorphSceneModifier(hip, new OxWarpenModifier, QStringLiteral("Bend"));
    annHipJoint = addMorphSceneModifier(hip, new OxPoserJoint, QStringLiteral("hipJoint"));
    OxObject* chest = addMorphSceneBone(ann, QStringLiteral("chest"), true);
    annChestSmile = addMorphSceneMorph(chest, QStringLiteral("Smile"));
    annChestFrown = addMorphSceneMorph(chest, QStringLiteral("Frown"));
    annArmJoint =
        addMorphSceneModifier(addMorphSceneBone(ann, QStringLiteral("lArm"), true), new OxPoserJoint, QStringLiteral("armJoint"));
    addMorphSceneBone(ann, QStringLiteral("head"), false);

    bob = addMorphSceneFigure(QStringLiteral("Bob"));
    bobHipSmile = addMorphSceneMorph(addMorphSceneBone(bob, QStringLiteral("hip"), true), QStringLiteral("Smile"));
    // This bone has an object but no modifiers, unlike Ann's head, which has no object at all.
    addMorphSceneBone(bob, QStringLiteral("foot"), true);

    addMorphSceneBone(addMorphSceneFigure(QStringLiteral("Cid")), QStringLiteral("root"), false);
}
