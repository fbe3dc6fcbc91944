/*
 * Declares the abstract classes a host calls to walk a scene, together with two plain records and
 * two C entry points. A host starts from CreateIOxZRApp, loads a scene and goes from the
 * application to figures, cameras, lights and root nodes, then on to meshes, materials, morphs and
 * properties. Lists are read as a count and a getter by index, while vectors and records are
 * filled into memory the caller supplies. Inheritance is virtual throughout, so an implementation
 * can join an interface to a shared reference-counting class and still have a single
 * IOxZRAbstractInterface inside.
 */
#pragma once

// The interfaces through which a host application reads a scene loaded by
// oxpelmont. Their names, virtual bases, the order of every virtual function
// and the record layouts are a binary contract with hosts compiled against
// their own declarations: append nothing, reorder nothing.

#include <cstddef>

class IOxZRSkeleton;
class IOxZRBone;
class IOxZRCamera;
class IOxZRLight;
class IOxZRNode;
class IOxZRMorph;
class IOxZRMagnet;
class IOxZRPolyMesh;
class IOxZRPolygon;
class IOxZRMaterial;
class IOxZRPoserJoint;
class IOxZRPoserJointParam;
class IOxZRPropertyGroup;
class IOxZRProperty;
class IOxZRERCLink;

// Text crossing the interface: NUL-terminated UCS-2 code units.
using OxZRText = const unsigned short*;

// The floats take bytes 0 to 11, the flags bytes 12 and 13, and the named padding fills the last
// two up to 16.
struct OxZRControlInfo {
    float min;
    float max;
    float value;
    bool hidden;
    bool minMaxFlag;          // the limits query reported false
    unsigned char padding[2]; // never written
};
static_assert(sizeof(OxZRControlInfo) == 16, "OxZRControlInfo is 16 bytes");
// The size alone would not catch two fields changing places: the record would still be 16 bytes,
// but a host would read the wrong one.
static_assert(offsetof(OxZRControlInfo, max) == 4 && offsetof(OxZRControlInfo, value) == 8 &&
                  offsetof(OxZRControlInfo, hidden) == 12 && offsetof(OxZRControlInfo, minMaxFlag) == 13,
              "OxZRControlInfo layout");

// Filled in by IOxZRProperty::getKey. Three four-byte fields follow one another with no padding.
struct OxZRKeyInfo {
    int time;
    int interpolation;
    float value;
};
static_assert(sizeof(OxZRKeyInfo) == 12, "OxZRKeyInfo is 12 bytes");
static_assert(offsetof(OxZRKeyInfo, interpolation) == 4 && offsetof(OxZRKeyInfo, value) == 8, "OxZRKeyInfo layout");

// Because it is a virtual base, static_cast cannot go from here down to a derived interface; that
// takes dynamic_cast or queryInterface.
class IOxZRAbstractInterface {
public:
    // Virtual so that the delete inside release reaches the destructor of the complete wrapper. It
    // also takes the first places in the virtual table, so moving it would shift the functions
    // after it.
    virtual ~IOxZRAbstractInterface() = default;
    virtual void addRef() = 0;
    virtual void release() = 0;
    virtual int getRefCount() = 0;
    // A count of 0 is unshared too, so a wrapper nobody has referenced yet answers true here.
    virtual bool isUnshared() = 0;
    virtual bool isShared() = 0;
    // The name is that of an interface class, such as "IOxZRBone". OxZRApp leaves the pointer
    // behind out as it was when the name is not its own, so a caller should set it to null first.
    // A match adds no reference there.
    virtual void queryInterface(const char* name, void** out) = 0;
};

// The counts are 0 until a load has succeeded and again after clearScene. Indices start at 0, and
// one outside the range gives null.
class IOxZRApp : public virtual IOxZRAbstractInterface {
public:
    // Replaces the scene held so far; false means that no scene is loaded afterwards.
    virtual bool loadScene(OxZRText path) = 0;
    virtual void clearScene() = 0;
    // The callback is dropped at the end of the next load, so a host sets it again before each
    // one. It receives no context pointer, so any state it needs must be reachable in another way.
    virtual void setProgressCallback(void (*callback)(float)) = 0;
    virtual int getNumSkeletons() = 0;
    virtual IOxZRSkeleton* getSkeleton(int index) = 0;
    virtual int getNumCameras() = 0;
    virtual IOxZRCamera* getCamera(int index) = 0;
    virtual int getNumLights() = 0;
    virtual IOxZRLight* getLight(int index) = 0;
    virtual int getNumRootNodes() = 0;
    virtual IOxZRNode* getRootNode(int index) = 0;
};

// Base of the nodes, materials and morphs, the things that carry properties. The properties can be
// reached through the tree of groups, by index or by name.
class IOxZRElement : public virtual IOxZRAbstractInterface {
public:
    virtual IOxZRPropertyGroup* getFirstPropertyGroup() = 0;
    virtual int getNumProperties() = 0;
    virtual IOxZRProperty* findProperty(const char* name) = 0;
    virtual IOxZRProperty* getProperty(int index) = 0;
};

// Base of figures, bones, props, cameras, lights and magnets, so a host can walk the hierarchy
// without knowing which of them a node is.
class IOxZRNode : public virtual IOxZRElement {
public:
    virtual int getRotationOrder() = 0;
    // Array parameters are plain pointers in C++, so the compiler does not check the sizes: the
    // caller must supply room for 3, 4 and 9 floats.
    virtual void getLocalTransform(float pos[3], float rot[4], float scale[9]) = 0;
    virtual void getOrientation(float rot[4]) = 0;
    virtual float* getOrigin(float out[3]) = 0;
    virtual float* getEndPoint(float out[3]) = 0;
    // This call and the nine after it share one signature. Swapping two would still compile, yet a
    // host would get the y channel where it asked for x.
    virtual bool getXPosControlInfo(OxZRControlInfo* out) = 0;
    virtual bool getYPosControlInfo(OxZRControlInfo* out) = 0;
    virtual bool getZPosControlInfo(OxZRControlInfo* out) = 0;
    virtual bool getXRotControlInfo(OxZRControlInfo* out) = 0;
    virtual bool getYRotControlInfo(OxZRControlInfo* out) = 0;
    virtual bool getZRotControlInfo(OxZRControlInfo* out) = 0;
    virtual bool getScaleControlInfo(OxZRControlInfo* out) = 0;
    virtual bool getXScaleControlInfo(OxZRControlInfo* out) = 0;
    virtual bool getYScaleControlInfo(OxZRControlInfo* out) = 0;
    virtual bool getZScaleControlInfo(OxZRControlInfo* out) = 0;
    virtual int getNumChildren() = 0;
    virtual IOxZRNode* getChild(int index) = 0;
    virtual IOxZRNode* getParent() = 0;
    virtual int getNumMorphs() = 0;
    virtual IOxZRMorph* getMorph(int index) = 0;
    virtual int getNumMagnets() = 0;
    virtual IOxZRMagnet* getMagnet(int index) = 0;
    virtual bool inheritsScale() = 0;
    // Writes three floats through the first pointer and a single one through the second.
    virtual void getInheritedScale(float xyz[3], float* uniform) = 0;
    // An untyped pointer: a host can store or compare it but has no declared type to call through.
    virtual void* getNodeHandle() = 0;
    virtual bool isVisible() = 0;
};

class IOxZRSkeleton : public virtual IOxZRNode {
public:
    // Two wrappers can stand for the same figure, so identity is asked for here and not by
    // comparing pointers.
    virtual bool isSameSkeleton(IOxZRSkeleton* other) = 0;
    virtual OxZRText getLabel() = 0;
    virtual bool hasFollowTarget() = 0;
    virtual IOxZRSkeleton* getFollowTarget() = 0;
    virtual int getNumBones() = 0;
    virtual IOxZRBone* getBone(int index) = 0;
    virtual int getNumWelds() = 0;
    // This and the next call describe the two sides of one weld, so both are asked with the same
    // index.
    virtual int getWeldBoneIndex(int index) = 0;
    virtual int getWeldTargetBoneIndex(int index) = 0;
};

class IOxZRBone : public virtual IOxZRNode {
public:
    virtual bool isSameBone(IOxZRBone* other) = 0;
    virtual OxZRText getLabel() = 0;
    // Names are char strings, UTF-8 for a bone, whereas labels are UCS-2. For a bone both texts
    // belong to the wrapper, so a host copies them if it needs them after releasing it.
    virtual const char* getName() = 0;
    virtual IOxZRPolyMesh* getPolyMesh() = 0;
    virtual int getNumMaterials() = 0;
    virtual IOxZRMaterial* getMaterial(int index) = 0;
    // Null when the bone has no joint.
    virtual IOxZRPoserJoint* getPoserJoint() = 0;
    virtual bool isDriverOf(IOxZRPoserJointParam* param) = 0;
    // Looks in the parent bone's joint for a parameter of the same type and axis, whereas
    // isDriverOf asks about the given parameter itself.
    virtual bool drivesParentJointParam(IOxZRPoserJointParam* param) = 0;
    virtual bool isIKTarget() = 0;
};

// Repeats the mesh and material calls of IOxZRBone, but the two share no base that declares them,
// so a host must hold the right interface before it calls them.
class IOxZRProp : public virtual IOxZRNode {
public:
    virtual OxZRText getLabel() = 0;
    virtual IOxZRPolyMesh* getPolyMesh() = 0;
    virtual int getNumMaterials() = 0;
    virtual IOxZRMaterial* getMaterial(int index) = 0;
};

// Triangles, quads and polygons are three lists with an index range each, so an index from one
// must not be used in another.
class IOxZRPolyMesh : public virtual IOxZRAbstractInterface {
public:
    virtual int getNumVertices() = 0;
    // The pointer carries no length; getNumVertices gives the number of vertices.
    virtual float* getVertices() = 0;
    virtual float* getNormals() = 0;
    virtual float* getUVs() = 0;
    virtual int getNumTriangles() = 0;
    virtual IOxZRPolygon* getTriangle(int index) = 0;
    virtual int getNumQuads() = 0;
    virtual IOxZRPolygon* getQuad(int index) = 0;
    virtual int getNumPolygons() = 0;
    virtual IOxZRPolygon* getPolygon(int index) = 0;
};

// Vertex and UV indices are separate, so faces that meet at a vertex can still use different UVs
// there, as along a seam.
class IOxZRPolygon : public virtual IOxZRAbstractInterface {
public:
    virtual int getNumCorners() = 0;
    virtual int getVertexIndex(int corner) = 0;
    virtual int getMaterialIndex() = 0;
    virtual int getUVIndex(int corner) = 0;
};

// Colours are written to the caller's three floats, strengths are returned and maps are given as
// text. The order differs between channels: diffuse begins with its colour map, ambient with its
// colour. It has to stay uneven, since hosts rely on it.
class IOxZRMaterial : public virtual IOxZRElement {
public:
    virtual bool isSameMaterial(IOxZRMaterial* other) = 0;
    virtual const char* getName() = 0;
    virtual OxZRText getDiffuseColorMap() = 0;
    virtual void getDiffuseColor(float rgb[3]) = 0;
    virtual float getDiffuseStrength() = 0;
    virtual OxZRText getDiffuseStrengthMap() = 0;
    virtual void getAmbientColor(float rgb[3]) = 0;
    virtual float getAmbientStrength() = 0;
    virtual OxZRText getAmbientColorMap() = 0;
    virtual OxZRText getAmbientStrengthMap() = 0;
    virtual void getSpecularColor(float rgb[3]) = 0;
    virtual OxZRText getSpecularColorMap() = 0;
    virtual float getSpecularStrength() = 0;
    virtual OxZRText getSpecularStrengthMap() = 0;
    virtual void getReflectionColor(float rgb[3]) = 0;
    virtual float getReflectionStrength() = 0;
    virtual OxZRText getReflectionColorMap() = 0;
    virtual OxZRText getReflectionStrengthMap() = 0;
    virtual float getIndexOfRefraction() = 0;
    virtual float getRefractionStrength() = 0;
    virtual void getRefractionColor(float rgb[3]) = 0;
    virtual OxZRText getRefractionStrengthMap() = 0;
    virtual OxZRText getRefractionColorMap() = 0;
    virtual float getDisplacementStrength() = 0;
    virtual OxZRText getDisplacementMap() = 0;
    virtual float getGlossiness() = 0;
    virtual OxZRText getGlossinessMap() = 0;
    virtual OxZRText getBumpMap() = 0;
    virtual float getBumpStrength() = 0;
    virtual OxZRText getOpacityMap() = 0;
    virtual float getBaseOpacity() = 0;
};

class IOxZRPoserJoint : public virtual IOxZRAbstractInterface {
public:
    virtual bool isBendingOn() = 0;
    virtual int getNumParams() = 0;
    virtual IOxZRPoserJointParam* getParam(int index) = 0;
};

// Common part of the bend, curve, twist and smooth scale parameters. IOxZRPoserJoint::getParam
// returns this type, so a host has to find out the kind before it uses the calls of a derived one.
class IOxZRPoserJointParam : public virtual IOxZRAbstractInterface {
public:
    virtual int getParamType() = 0;
    virtual bool isFlipped() = 0;
    virtual int getAxis() = 0;
    virtual bool applyMatrices() = 0;
    virtual void getStaticMatrix(float m[16]) = 0;
    virtual void getDynamicMatrix(float m[16]) = 0;
    virtual IOxZRBone* getDriver() = 0;
};

class IOxZRPoserBendParam : public virtual IOxZRPoserJointParam {
public:
    virtual bool applyAngles() = 0;
    virtual void getAngles(float* a, float* b, float* c, float* d) = 0;
    virtual bool applyBulges() = 0;
    virtual void getBulges(float* a, float* b, float* c, float* d) = 0;
};

// Adds no calls, but as a type of its own it can still be told apart from the other kinds.
class IOxZRPoserCurveParam : public virtual IOxZRPoserJointParam {};

class IOxZRPoserTwistParam : public virtual IOxZRPoserJointParam {
public:
    virtual bool applyBlend() = 0;
    virtual void getBlendZone(float* start, float* end) = 0;
};

class IOxZRPoserSmoothScaleParam : public virtual IOxZRPoserJointParam {
public:
    virtual void getSmoothZones(float* a, float* b, float* c, float* d) = 0;
    virtual bool loValid() = 0;
    virtual bool hiValid() = 0;
};

// A delta's index is not a vertex index, which is why getDelta also writes the vertex: delta 0 may
// well move vertex 120.
class IOxZRMorph : public virtual IOxZRElement {
public:
    virtual OxZRText getLabel() = 0;
    virtual const char* getName() = 0;
    virtual bool getValueInfo(OxZRControlInfo* out) = 0;
    virtual int getNumVertices() = 0;
    virtual int getNumDeltas() = 0;
    virtual void getDelta(int index, int* vertex, float delta[3]) = 0;
};

// The groups form a tree walked by first child and next sibling. There is no call back to the
// parent, so a host keeps its own path.
class IOxZRPropertyGroup : public virtual IOxZRAbstractInterface {
public:
    virtual const char* getName() = 0;
    virtual IOxZRPropertyGroup* getNextSibling() = 0;
    virtual IOxZRPropertyGroup* getFirstChild() = 0;
    virtual int getNumProperties() = 0;
    virtual IOxZRProperty* getProperty(int index) = 0;
};

class IOxZRProperty : public virtual IOxZRAbstractInterface {
public:
    virtual OxZRText getLabel() = 0;
    virtual const char* getIdentifier() = 0;
    virtual bool getValueInfo(OxZRControlInfo* out) = 0;
    virtual int getNumControllers() = 0;
    virtual IOxZRERCLink* getERCLink(int index) = 0;
    virtual IOxZRProperty* getLinkProperty() = 0;
    virtual bool isLinked() = 0;
    virtual bool isMaster() = 0;
    virtual int getNumKeys() = 0;
    virtual bool getKey(int index, OxZRKeyInfo* out) = 0;
    virtual void* getPropertyHandle() = 0;
    virtual void* getOwnerNodeHandle() = 0;
};

class IOxZRERCLink : public virtual IOxZRAbstractInterface {
public:
    virtual const char* getName() = 0;
    virtual float getAddend() = 0;
    virtual float getScalar() = 0;
    virtual int getLinkType() = 0;
    virtual IOxZRProperty* getProperty() = 0;
};

class IOxZRCamera : public virtual IOxZRNode {
public:
    virtual OxZRText getLabel() = 0;
    virtual float getFocalLength() = 0;
};

class IOxZRLight : public virtual IOxZRNode {
public:
    virtual OxZRText getLabel() = 0;
    virtual bool isOn() = 0;
    virtual int getLightType() = 0;
    virtual float getIntensity() = 0;
    virtual float getSpreadAngle() = 0;
    virtual void getDiffuseColor(float rgb[3]) = 0;
};

// One node that answers for three parts, the deformer, its base and its zone. The matching base
// and zone calls have equal signatures, so the compiler would not notice a mix-up.
class IOxZRMagnet : public virtual IOxZRNode {
public:
    virtual OxZRText getDeformerLabel() = 0;
    virtual const char* getModifierName() = 0;
    virtual OxZRText getBaseLabel() = 0;
    virtual const char* getBaseName() = 0;
    virtual OxZRText getZoneLabel() = 0;
    virtual const char* getZoneName() = 0;
    virtual int getBaseRotationOrder() = 0;
    virtual int getZoneRotationOrder() = 0;
    virtual void getBaseOrientation(float rot[4]) = 0;
    virtual void getZoneOrientation(float rot[4]) = 0;
    virtual float* getBaseWSPos(float out[3]) = 0;
    virtual float* getZoneWSPos(float out[3]) = 0;
    virtual void getBaseLocalTransform(float pos[3], float rot[4], float scale[9]) = 0;
    virtual void getZoneLocalTransform(float pos[3], float rot[4], float scale[9]) = 0;
    virtual float getDeformerScale() = 0;
    virtual float getBaseScale() = 0;
    virtual float getZoneScale() = 0;
    virtual int getNumSplinePoints() = 0;
    virtual void getSplinePoint(int index, float out[2]) = 0;
    virtual IOxZRProperty* getValueProperty() = 0;
    virtual int getNumZoneProperties() = 0;
    virtual IOxZRProperty* getZoneProperty(int index) = 0;
};

extern "C" {
// A new application wrapper with a reference count of 0; null when memory runs out.
__attribute__((visibility("default"))) IOxZRApp* CreateIOxZRApp();
// The version of this interface family.
__attribute__((visibility("default"))) int GetWrapperVersion();
}
