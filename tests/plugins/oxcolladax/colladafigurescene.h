#pragma once

#include <QString>

class OxBone;
class OxNode;
class OxPoserTwistParam;
class OxSkeleton;

// A small figure in the application's scene: "Fig" (or `name`) with "hip" at the origin
// and, under it, "chest" centred one unit up, each bone with a triangle of
// the material "skin"; the chest can carry a morph "Breathe".
struct ColladaFigureScene {
    explicit ColladaFigureScene(bool withMorph = true, const QString& name = QStringLiteral("Fig"));
    // A bone named `name` under `parent` (none: a bone on its own) with a
    // triangle whose right-angle corner stands at height `y`, `x` to the side.
    static OxBone* addBone(OxNode* parent, const QString& name, float y, float x = 0.0f);
    // A twist joint on `bone` driven by `driver`'s X rotation.
    static OxPoserTwistParam* addTwist(OxBone* bone, OxNode* driver);

    OxSkeleton* figure;
    OxBone* hip;
    OxBone* chest;
};
