#pragma once

class OxModifier;
class OxMorph;
class OxPoserJoint;
class OxSkeleton;

// Two generated figures for the morph trees, in the application's scene:
//   "Ann": hip {morph "Smile", warpen "Bend", joint}, chest {morph "Smile",
//          morph "Frown"}, lArm {joint only}, head (no object);
//   "Bob": hip {morph "Smile"}, foot (an object without modifiers);
//   "Cid": one bone without an object.
struct ColladaMorphScene {
    ColladaMorphScene();

    OxSkeleton* ann;
    OxSkeleton* bob;
    OxMorph* annHipSmile;
    OxModifier* annHipBend;
    OxPoserJoint* annHipJoint;
    OxMorph* annChestSmile;
    OxMorph* annChestFrown;
    OxPoserJoint* annArmJoint;
    OxMorph* bobHipSmile;
};
