#pragma once

#include <QList>
#include <QString>

class OxBone;
class OxFloatProperty;
class OxMorph;
class OxPoserJointParam;
class OxSkeleton;

// A whole figure in the application's scene: "Body" with "hip", "abdomen",
// "chest" and "head" in a column and "lArm" and "rArm" beside the chest,
// each bone a triangle whose corner is the bone's origin. Every bone but the
// hip has a Poser joint driven by its own rotation (a bend; the arms a bend
// and a twist). The abdomen is welded to the hip, where one vertex of each
// meets; the IK chain "LeftArm" runs from the chest to "lArm". The head can
// carry the morphs "Smile" and "Blink"; the head's "smileDial" drives
// Smile's channel through a link, and "rArm"'s "reach" follows "lArm"'s.
struct ColladaHumanFigure {
    explicit ColladaHumanFigure(bool withMorphs = true);

    OxSkeleton* figure;
    OxBone* hip;
    OxBone* abdomen;
    OxBone* chest;
    OxBone* head;
    OxBone* lArm;
    OxBone* rArm;
    // Depth first, as the node pass meets them.
    QList<OxBone*> bones;
    QList<OxPoserJointParam*> jointParams;
    QList<OxMorph*> morphs;
    OxFloatProperty* smileDial;
    OxFloatProperty* leadReach;
    OxFloatProperty* followReach;
};
