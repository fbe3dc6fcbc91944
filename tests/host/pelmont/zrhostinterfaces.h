/*
 * Declares abstract classes through which a host calls wrappers that live in a library loaded at
 * run time. Unknown is the root, with reference counting and the query for other interfaces; App
 * is where a walk starts, leading to skeletons, cameras, lights and root nodes, and from those to
 * bones, meshes and materials. No class holds data, so a call depends only on its slot and on the
 * base offsets in the tables. The names also exist as aliases in zrhost.cpp, in the same
 * namespace, so one translation unit can't contain both sets.
 */
#pragma once

// The host's own declarations of the interfaces it walks, from the library's
// slot tables: the order of the virtual functions and the virtual bases are
// what must agree, not the header. Slots the host never calls still hold
// their place.

namespace zr {

using Text = const unsigned short*;

// Filled by the library through a pointer, so the layout must match byte for byte: three floats
// take 12 bytes, the two flags 2 and the padding 2, which makes 16.
struct ControlInfo {
    float min;
    float max;
    float value;
    bool hidden;
    bool minMaxFlag;
    // The compiler would add these two bytes anyway to align the size to 4; naming them lets a
    // host look at them.
    unsigned char padding[2];
};

class Skeleton;
class Bone;
class Camera;
class Light;
class Node;

class Unknown {
public:
    // Declared first, so it comes before addRef() in the table. Moving or removing it would shift
    // every slot after it.
    virtual ~Unknown() = default;
    virtual void addRef() = 0;
    virtual void release() = 0;
    virtual int getRefCount() = 0;
    virtual bool isUnshared() = 0;
    virtual bool isShared() = 0;
    // Returns the interface through a void pointer, so the type system can't check it: the caller
    // must cast to exactly the interface it named.
    virtual void queryInterface(const char* name, void** out) = 0;
};

class App : public virtual Unknown {
public:
    virtual bool loadScene(Text path) = 0;
    virtual void clearScene() = 0;
    virtual void setProgressCallback(void (*callback)(float)) = 0;
    virtual int getNumSkeletons() = 0;
    virtual Skeleton* getSkeleton(int index) = 0;
    virtual int getNumCameras() = 0;
    virtual Camera* getCamera(int index) = 0;
    virtual int getNumLights() = 0;
    virtual Light* getLight(int index) = 0;
    virtual int getNumRootNodes() = 0;
    virtual Node* getRootNode(int index) = 0;
};

// Describes one face by indices into the arrays of its PolyMesh; corners count from 0 up to
// getNumCorners() - 1.
class Polygon : public virtual Unknown {
public:
    virtual int getNumCorners() = 0;
    virtual int getVertexIndex(int corner) = 0;
    virtual int getMaterialIndex() = 0;
    virtual int getUVIndex(int corner) = 0;
};

// Hands out vertices as a flat array, x, y and z in turn, so vertex i starts at element 3 * i.
// Faces are split into three lists, each with its own count and its own indices from 0.
class PolyMesh : public virtual Unknown {
public:
    virtual int getNumVertices() = 0;
    virtual float* getVertices() = 0;
    virtual float* getNormals() = 0;
    virtual float* getUVs() = 0;
    virtual int getNumTriangles() = 0;
    virtual Polygon* getTriangle(int index) = 0;
    virtual int getNumQuads() = 0;
    virtual Polygon* getQuad(int index) = 0;
    virtual int getNumPolygons() = 0;
    virtual Polygon* getPolygon(int index) = 0;
};

class Element : public virtual Unknown {
public:
    // Types the host doesn't use are passed as void*: the slot stays in place without another
    // class to declare.
    virtual void* getFirstPropertyGroup() = 0;
    virtual int getNumProperties() = 0;
    virtual void* findProperty(const char* name) = 0;
    virtual void* getProperty(int index) = 0;
};

class Material : public virtual Element {
public:
    virtual bool isSameMaterial(Material* other) = 0;
    virtual const char* getName() = 0;
    virtual Text getDiffuseColorMap() = 0;
    virtual void getDiffuseColor(float rgb[3]) = 0;
};

class Morph : public virtual Element {
public:
    virtual Text getLabel() = 0;
    virtual const char* getName() = 0;
    virtual bool getValueInfo(ControlInfo* out) = 0;
    virtual int getNumVertices() = 0;
    virtual int getNumDeltas() = 0;
    virtual void getDelta(int index, int* vertex, float delta[3]) = 0;
};

// Node returns pointers to Magnet while Magnet derives from Node, so the name must be known before
// either class is defined.
class Magnet;

class PoserJointParam : public virtual Unknown {
public:
    virtual int getParamType() = 0;
    virtual bool isFlipped() = 0;
    virtual int getAxis() = 0;
};

class PoserJoint : public virtual Unknown {
public:
    virtual bool isBendingOn() = 0;
    virtual int getNumParams() = 0;
    virtual PoserJointParam* getParam(int index) = 0;
};

using ControlQuery = bool (Node::*)(ControlInfo*);

class Node : public virtual Element {
public:
    virtual int getRotationOrder() = 0;
    // Array parameters are plain pointers to the compiler, so the sizes 3, 4 and 9 are a promise
    // the caller has to keep.
    virtual void getLocalTransform(float pos[3], float rot[4], float scale[9]) = 0;
    virtual void getOrientation(float rot[4]) = 0;
    virtual float* getOrigin(float out[3]) = 0;
    virtual float* getEndPoint(float out[3]) = 0;
    // This and the nine getters after it share one signature, which lets a single ControlQuery
    // pointer stand for any of them.
    virtual bool getXPosControlInfo(ControlInfo* out) = 0;
    virtual bool getYPosControlInfo(ControlInfo* out) = 0;
    virtual bool getZPosControlInfo(ControlInfo* out) = 0;
    virtual bool getXRotControlInfo(ControlInfo* out) = 0;
    virtual bool getYRotControlInfo(ControlInfo* out) = 0;
    virtual bool getZRotControlInfo(ControlInfo* out) = 0;
    virtual bool getScaleControlInfo(ControlInfo* out) = 0;
    virtual bool getXScaleControlInfo(ControlInfo* out) = 0;
    virtual bool getYScaleControlInfo(ControlInfo* out) = 0;
    virtual bool getZScaleControlInfo(ControlInfo* out) = 0;
    virtual int getNumChildren() = 0;
    virtual Node* getChild(int index) = 0;
    virtual Node* getParent() = 0;
    virtual int getNumMorphs() = 0;
    virtual Morph* getMorph(int index) = 0;
    virtual int getNumMagnets() = 0;
    virtual Magnet* getMagnet(int index) = 0;
    virtual bool inheritsScale() = 0;
    virtual void getInheritedScale(float xyz[3], float* uniform) = 0;
    virtual void* getNodeHandle() = 0;
    virtual bool isVisible() = 0;
};

// Because Node is a virtual base, C++ allows no static_cast from Node* down to this class. A host
// gets here through queryInterface() or from a getter that returns the type.
class Skeleton : public virtual Node {
public:
    virtual bool isSameSkeleton(Skeleton* other) = 0;
    virtual Text getLabel() = 0;
    virtual bool hasFollowTarget() = 0;
    virtual Skeleton* getFollowTarget() = 0;
    virtual int getNumBones() = 0;
    virtual Bone* getBone(int index) = 0;
    virtual int getNumWelds() = 0;
    virtual int getWeldBoneIndex(int index) = 0;
    virtual int getWeldTargetBoneIndex(int index) = 0;
};

// Adds its own label, mesh and materials to Node; Prop repeats some of these getters, but the two
// classes share no base that declares them.
class Bone : public virtual Node {
public:
    virtual bool isSameBone(Bone* other) = 0;
    virtual Text getLabel() = 0;
    virtual const char* getName() = 0;
    virtual PolyMesh* getPolyMesh() = 0;
    virtual int getNumMaterials() = 0;
    virtual Material* getMaterial(int index) = 0;
    virtual PoserJoint* getPoserJoint() = 0;
    virtual bool isDriverOf(void* param) = 0;
    virtual bool drivesParentJointParam(void* param) = 0;
    virtual bool isIKTarget() = 0;
};

class Prop : public virtual Node {
public:
    virtual Text getLabel() = 0;
    virtual PolyMesh* getPolyMesh() = 0;
    virtual int getNumMaterials() = 0;
    virtual Material* getMaterial(int index) = 0;
};

// Node has no getLabel(), so code that holds only a Node* must first query for a class like this
// one.
class Camera : public virtual Node {
public:
    virtual Text getLabel() = 0;
    virtual float getFocalLength() = 0;
};

class Light : public virtual Node {
public:
    virtual Text getLabel() = 0;
    virtual bool isOn() = 0;
    virtual int getLightType() = 0;
    virtual float getIntensity() = 0;
    virtual float getSpreadAngle() = 0;
    virtual void getDiffuseColor(float rgb[3]) = 0;
};

// Labels come as UTF-16 and names as char strings, so the two need different conversions.
class Magnet : public virtual Node {
public:
    virtual Text getDeformerLabel() = 0;
    virtual const char* getModifierName() = 0;
    virtual Text getBaseLabel() = 0;
    virtual const char* getBaseName() = 0;
    virtual Text getZoneLabel() = 0;
    virtual const char* getZoneName() = 0;
};

using CreateApp = App* (*)();
using WrapperVersion = int (*)();

} // namespace zr
