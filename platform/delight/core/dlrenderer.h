#pragma once

#include "dldetailrange.h"
#include "dlmath.h"
#include "dlmesh.h"
#include "dlmotion.h"
#include "dloptions.h"
#include "dlparamlist.h"
#include "dlpatchmesh.h"
#include "dlsetupthread.h"
#include "dlsolidtree.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class DlBakeFiles;
class DlFlatness;
class DlScene;
class DlTrimLoops;
class DlSurfaceShader;
class DlDisplacementShader;
class DlVolumeShader;
struct SvmProgram;
class DlShaderContext;

// The attributes of the graphics state that shape how geometry renders.
struct DlAttributes {
    DlVec3 color{1, 1, 1};
    DlVec3 opacity{1, 1, 1};
    std::shared_ptr<DlSurfaceShader> surface;
    std::shared_ptr<const DlDisplacementShader> displacement; // null when none runs
    float displacementBound = -1;                             // camera-space radius; negative when none was given
    float shadingRate = 1;                                    // pixels a micropolygon of a displaced surface covers
    float flatness = -1; // pixels curved surfaces may stray from their pieces on screen; negative: fixed dicing
    std::shared_ptr<const DlVolumeShader> atmosphere;         // null when none runs
    std::shared_ptr<const DlVolumeShader> interior, exterior; // along traced rays; null when none runs
    std::vector<char> lightsOn;                               // by light index
    int sides = 2;
    std::string orientation = "outside";
    bool matte = false;
    bool cullBackfacing = true;
    float textureCoordinates[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    DlBasis ubasis = bezierBasis(), vbasis = bezierBasis();
    float detailArea = -1; // raster area of the Detail bound; negative when none was given
    DlDetailRange detailRange;
    std::shared_ptr<const DlTrimLoops> trimLoops; // cut NURBS patches; null when none
    int areaLight = -1;                           // the area light the geometry emits; -1 when none
    bool cameraVisible = true;
    DlShaderValues given; // every attribute parameter as "attribute:parameter", for shaders to ask
    // Color and Opacity given inside the open object block: its shapes keep them in every instance.
    bool colorInObject = false, opacityInObject = false;

    static DlBasis bezierBasis();
};

// The rendering side of a context: keeps the graphics state while calls
// arrive, collects the world's geometry into a scene and renders it at
// RiWorldEnd bucket by bucket.
class DlRenderer {
public:
    DlRenderer();
    ~DlRenderer();

    DlOptions& options() { return m_options; }
    void option(const std::string& name, const DlParamList& params);
    void attribute(const std::string& name, const DlParamList& params);

    void frameBegin();
    void frameEnd();
    void worldBegin();
    // Renders the world; returns when every bucket is done or the stopper stops it.
    void worldEnd();

    void pushAttributes();
    void popAttributes();
    void pushTransform();
    void popTransform();
    DlAttributes& attributes();

    const DlMatrix& transform() const { return m_transforms.back(); }
    void setTransform(const DlMatrix& m);
    void concatTransform(const DlMatrix& m);
    void coordinateSystem(const std::string& name);
    bool coordSysTransform(const std::string& name);
    // Transforms points between named spaces; false for an unknown space.
    bool transformPoints(const std::string& from, const std::string& to, int n, float* points) const;

    void surface(const std::string& name, const DlParamList& params);
    void displacement(const std::string& name, const DlParamList& params);
    void atmosphere(const std::string& name, const DlParamList& params);
    void interior(const std::string& name, const DlParamList& params);
    void exterior(const std::string& name, const DlParamList& params);
    // A compiled imager of that name runs over the frame's pixels; none runs otherwise.
    void imager(const std::string& name, const DlParamList& params);
    // An area light shines from the geometry declared after it in the same attribute block.
    void lightSource(int index, const std::string& name, const DlParamList& params, bool area);
    void illuminate(int index, bool on);
    void addLight(int index, const std::string& name, const DlParamList& params, const DlMatrix& lightToCamera);
    // request: the request that made the mesh, and where: the file and line it stood at
    // ("scene.rib:5"), empty when unknown; for the messages about motion keys.
    void addMesh(DlMesh&& mesh, const std::string& request, const std::string& where);
    // Runs a factory of a curved primitive with the flatness of the current attributes, else
    // the given one outside motion blocks (null when neither is), warning once when a surface
    // hits the cap on its pieces.
    DlMesh diceToFlatness(const std::function<DlMesh(DlFlatness*)>& factory, float unsetPixels = -1);
    // Runs work that spreads over threads (dicing big meshes) on no more
    // threads than the render may use, off the calling thread.
    void runOnRenderThreads(const std::function<void()>& work);
    // Level of detail: the bound is in the current object space.
    void detail(const float bound[6]);
    // The camera position in the current object space, for eye-facing primitives.
    DlVec3 eyeInObjectSpace() const;
    bool inWorld() const { return m_inWorld; }

    // Transformations and primitives up to motionEnd are keys at these times.
    void motionBegin(const std::vector<float>& times);
    // False, with the reason, when the keys of the block do not match its times.
    bool motionEnd(std::string* error);
    void solidBegin(DlSolidTree::Operation operation);
    void solidEnd();

    void objectBegin(int index);
    void objectEnd();
    void objectInstance(int index);

private:
    bool spaceToCamera(const std::string& name, DlMatrix& out) const;
    void warnOnce(int code, const std::string& message);
    // An info message, once per render.
    void noteOnce(const std::string& message);
    // Names an option or attribute parameter the renderer accepts without acting on it.
    void noteIgnored(const char* request, const std::string& name, const std::string& parameter);
    // Each returns false for a parameter it does not act on.
    bool applyOption(const std::string& name, const DlParam& p, const DlParamList& params);
    bool applyAttribute(const std::string& name, const DlParam& p, const DlParamList& params);
    void setDisplacementBound(const DlParamList& params);
    // The compiled volume shader of that name; null, with a warning naming the call, when
    // there is none.
    std::shared_ptr<const DlVolumeShader> volumeShader(const std::string& call, const std::string& name,
                                                       const DlParamList& params);
    // The material of the current attributes; shadingDisplaces false for a surface whose points were displaced already.
    int currentMaterial(int solidLeaf, int timeSlice, bool shadingDisplaces = true);
    // Displaces the points of a mesh when the current displacement shader moves them; false when it does not.
    bool displacePoints(DlMesh& mesh, const DlMatrix& objectToCamera, bool flip);
    void addTransformKey(const DlMatrix& key);
    // Places a primitive given by one shape, or by one shape per key time when it deforms.
    void placeMesh(std::vector<DlMesh>&& shapes, const std::vector<float>& shapeTimes);
    void placeShape(DlMesh&& mesh, const DlMatrix& objectToWorld, int solidLeaf, int timeSlice, float detailWeight);
    void mapTextureCoordinates(DlMesh& mesh) const;
    // Whether the outside of geometry placed by objectToCamera is turned in.
    bool turnsInside(const DlMatrix& objectToCamera) const;
    // The opacity share of the current representation across its detail ranges.
    float detailWeight() const;
    // Places an instance sharing the object's triangles with its other
    // instances; false when the current attributes need copies of its own.
    bool placeSharedInstance(int index, const std::vector<std::pair<DlMesh, DlMatrix>>& meshes);
    // The compiled shader of that name on the shader search path; null when there is none
    // or it cannot be run (reported).
    std::shared_ptr<const SvmProgram> compiledShader(const std::string& name);
    // Named spaces and stopper for a shader declared now.
    std::shared_ptr<const DlShaderContext> shaderContext() const;
    std::shared_ptr<const DlShaderContext> shaderContext(const DlMatrix& shaderToCamera) const;

    DlOptions m_options;
    std::vector<DlOptions> m_frameOptions;
    std::vector<DlMatrix> m_transforms{DlMatrix()};
    std::vector<DlMotion> m_motions{DlMotion()}; // how each level of m_transforms moves
    // Parts the shutter is cut into: samples of a pixel see moving geometry at one of them each.
    static constexpr int kTimeSlices = 16;
    bool m_motionOpen = false;
    DlMotion m_motionBlock;
    DlMatrix m_motionBase; // the transformation when the block opened
    std::vector<DlMesh> m_motionShapes;
    struct MotionRequest {
        std::string name, where;
    };
    std::vector<MotionRequest> m_motionRequests; // the request of each shape
    std::vector<DlAttributes> m_attributes{DlAttributes()};
    std::map<std::string, DlMatrix> m_spaces; // name -> space-to-camera
    DlMatrix m_worldToCamera;
    bool m_inWorld = false;
    std::unique_ptr<DlScene> m_scene;
    std::shared_ptr<DlBakeFiles> m_bakeFiles; // what the world's shaders bake
    std::unique_ptr<DlSetupThread> m_setup;   // while the world is open, once geometry needs it
    int m_material = -1;
    bool m_attributesChanged = true;
    std::set<std::string> m_warned;
    std::map<std::string, std::shared_ptr<const SvmProgram>> m_programs; // by file path

    struct ObjectDefinition {
        std::vector<std::pair<DlMesh, DlMatrix>> meshes; // mesh and its object-to-definition transform
    };
    std::map<int, ObjectDefinition> m_objects;
    std::map<int, int> m_sharedObjects; // object index -> its triangles kept in this world's scene

    // Lights declared before the world, added to each world's scene.
    struct OptionLight {
        int index;
        std::string name;
        DlParamList params;
        DlMatrix lightToCamera;
    };
    std::vector<OptionLight> m_optionLights;
    std::vector<size_t> m_frameOptionLights; // how many there were at each open FrameBegin
    int m_openObject = 0;
    DlMatrix m_objectBase;
};
