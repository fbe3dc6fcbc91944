/*
 * Turns the requests of a RenderMan-style scene description into a DlScene and renders it when the
 * world closes. Options, attributes, transforms and motions form the current state; frames and
 * attribute blocks save and restore it. Before worldBegin the current transform leads to the
 * camera; worldBegin stores it in m_worldToCamera and starts again from the identity, so inside
 * the world object-to-camera is transform() * m_worldToCamera. Meshes enter through addMesh, wait
 * there if an object definition or motion block is open, and otherwise pass through placeMesh and
 * placeShape into the scene with an index from currentMaterial. That index is cached, so attribute
 * changes have to go through attributes(), which marks the cache stale.
 */
#include "dlrenderer.h"

#include "dlbakefiles.h"
#include "dlbakingsurfaceshader.h"
#include "dlbucketrenderer.h"
#include "dlcompiledsurfaceshader.h"
#include "dlcontext.h"
#include "dldisplacementshader.h"
#include "dlflatness.h"
#include "dlimagershader.h"
#include "dlmicropolygondicer.h"
#include "dlribreader.h"
#include "dlscene.h"
#include "dlsearchpath.h"
#include "dlshadowmap.h"
#include "dlsurfaceshaders.h"
#include "dltexturecache.h"
#include "dltruedisplacement.h"
#include "dlvolumeshader.h"

#include <tbb/global_control.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <sstream>

namespace dlrenderer {

// Shaders may be named by the path of their compiled file; the built-in
// model is chosen by the bare name ("/shaders/plastic.sdl" -> "plastic").
std::string modelName(const std::string& shader)
{
    // Both separators are searched, so a path written with backslashes is cut the same way as one
    // with slashes.
    const size_t slash = shader.find_last_of("/\\");
    std::string name = slash == std::string::npos ? shader : shader.substr(slash + 1);
    const size_t dot = name.rfind('.');
    // The last dot ends the name: "a.b.sdl" becomes "a.b". A dot in first place is kept, because
    // cutting there would leave an empty name.
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    return name;
}

// Keeps the values of an RiOption or RiAttribute call as "name:parameter" (integers as
// numbers); callbacks and other pointers are nothing a shader could read.
void keepGiven(const std::string& name, const DlParamList& params, DlShaderValues& given)
{
    for (const DlParam& p : params.params) {
        if (p.floats.empty() && p.ints.empty() && p.strings.empty())
            continue;
        // The parameter's key joins both names, so a later call with the same pair replaces the
        // earlier floats and strings instead of adding to them. Integers are then appended behind
        // the floats as numbers.
        DlShaderValue& value = given[name + ":" + p.name];
        value.floats = p.floats;
        value.floats.insert(value.floats.end(), p.ints.begin(), p.ints.end());
        value.strings = p.strings;
    }
}

} // namespace dlrenderer

DlBasis DlAttributes::bezierBasis()
{
    DlBasis b;
    // The basis is a 4 by 4 array stored without gaps, so it is copied as one run of 16 floats.
    std::copy(&RiBezierBasis[0][0], &RiBezierBasis[0][0] + 16, &b.m[0][0]);
    b.step = RI_BEZIERSTEP;
    return b;
}

// The eye is the origin of camera space. It is carried back through the inverse of
// object-to-camera, which is the current transform alone before the world and includes
// m_worldToCamera inside it.
DlVec3 DlRenderer::eyeInObjectSpace() const
{
    const DlMatrix objectToCamera = m_inWorld ? transform() * m_worldToCamera : transform();
    return objectToCamera.inverse().point(DlVec3());
}

// "camera" maps to itself, so spaceToCamera can look it up like any named space. The attribute
// stack already holds its bottom entry when this body runs; it gets a surface shader here, so
// blocks that copy it start with one.
DlRenderer::DlRenderer()
{
    m_spaces["camera"] = DlMatrix();
    m_attributes.back().surface = dlCreateSurfaceShader("defaultsurface", DlParamList());
}

// Defaulted here, where DlScene is a complete type, as destroying a std::unique_ptr to it
// requires.
DlRenderer::~DlRenderer() = default;

// The text of the message is the key, not the code. The set is shared with noteOnce and is not
// emptied by worldBegin, so a warning already given in one frame is not repeated in the next.
void DlRenderer::warnOnce(int code, const std::string& message)
{
    if (m_warned.insert(message).second)
        DlContext::report(code, RIE_WARNING, message);
}

void DlRenderer::noteOnce(const std::string& message)
{
    if (m_warned.insert(message).second)
        DlContext::report(RIE_UNIMPLEMENT, RIE_INFO, message);
}

void DlRenderer::noteIgnored(const char* request, const std::string& name, const std::string& parameter)
{
    // User options and attributes are there for shaders to ask, not for the renderer.
    if (name != "user")
        noteOnce(std::string(request) + ": \"" + name + "\" \"" + parameter + "\" is accepted but has no effect here");
}

// The whole list is kept before a parameter is applied, so shaders can also read the values that
// the renderer does not know. Parameters that applyOption does not recognise are then noted.
void DlRenderer::option(const std::string& name, const DlParamList& params)
{
    dlrenderer::keepGiven(name, params, m_options.given);
    for (const DlParam& p : params.params)
        if (!applyOption(name, p, params))
            noteIgnored("RiOption", name, p.name);
}

// True means that the parameter is known, not that its value was accepted. A bad bucket size or
// thread count is reported as an error and still gives true; otherwise option() would also note it
// as having no effect.
bool DlRenderer::applyOption(const std::string& name, const DlParam& p, const DlParamList& params)
{
    const std::string& key = p.name;
    if (name == "searchpath") {
        // A parameter without a string is treated as an empty path text. The current path is
        // handed to expand together with the new text.
        const std::string text = p.strings.empty() ? std::string() : p.strings[0];
        // The default shader folders are kept as a mark: they depend on the file being read.
        if (key == "shader")
            m_options.shaderPath = DlSearchPath::expand(text, m_options.shaderPath, {DlSearchPath::kDefault});
        else if (key == "texture")
            m_options.texturePath = DlSearchPath::expand(text, m_options.texturePath, {});
        else if (key == "archive")
            m_options.archivePath = DlSearchPath::expand(text, m_options.archivePath, {});
        else if (key == "procedural")
            m_options.proceduralPath = DlSearchPath::expand(text, m_options.proceduralPath, {});
        else
            return false;
        return true;
    }
    if (name == "render" && key == "bucketorder") {
        if (!p.strings.empty())
            m_options.bucketOrder = p.strings[0];
        return true;
    }
    if (name == "render" && key == "stopper_function") {
        // Callbacks arrive as untyped pointers, so the caller must pass a function of exactly this
        // signature. keepGiven skips such parameters, which leaves this field as their store.
        m_options.stopper = reinterpret_cast<int (*)()>(p.pointer);
        return true;
    }
    // Kept among the given options, where the shadow-map lights read it.
    if (name == "shadow" && key == "bias")
        return true;
    if (name == "limits" && key == "bucketsize") {
        // Both sizes must be present and positive before either is stored, so a rejected call
        // leaves the earlier pair whole.
        if (p.ints.size() >= 2 && p.ints[0] > 0 && p.ints[1] > 0) {
            m_options.bucketSize[0] = p.ints[0];
            m_options.bucketSize[1] = p.ints[1];
        } else {
            DlContext::report(RIE_RANGE, RIE_ERROR, "RiOption: \"limits\" \"bucketsize\" needs two positive sizes");
        }
        return true;
    }
    if (name == "limits" && key == "threads") {
        // Zero is accepted, and is also what a missing integer gives. Users of the setting ask
        // m_options.threadCount() instead of reading this field.
        const int threads = params.getInt(key, 0);
        if (threads >= 0)
            m_options.threads = threads;
        else
            DlContext::report(RIE_RANGE, RIE_ERROR, "RiOption: \"limits\" \"threads\" cannot be negative");
        return true;
    }
    if (name == "trace" && key == "maxdepth") {
        // A negative depth becomes 0, and a parameter without an integer gives 2. The value
        // reaches the scene in worldBegin, so a change inside the world does not affect the scene
        // being built.
        m_options.maxDepth = std::max(0, params.getInt(key, 2));
        return true;
    }
    if (name == "statistics" && key == "progresscallback") {
        m_options.progress = reinterpret_cast<void (*)(float)>(p.pointer);
        return true;
    }
    return false;
}

// As with options, values are kept for shaders first and applied second. They are stored in the
// current attributes, so they end with the enclosing block.
void DlRenderer::attribute(const std::string& name, const DlParamList& params)
{
    dlrenderer::keepGiven(name, params, attributes().given);
    for (const DlParam& p : params.params)
        if (!applyAttribute(name, p, params))
            noteIgnored("RiAttribute", name, p.name);
}

bool DlRenderer::applyAttribute(const std::string& name, const DlParam& p, const DlParamList& params)
{
    // A ray tracer sees every surface and dices once, so "cull" "hidden" and
    // the "dice" attributes change nothing.
    DlAttributes& a = attributes();
    if (name == "cull" && p.name == "backfacing") {
        // The current value is the default, so a parameter without an integer changes nothing.
        a.cullBackfacing = params.getInt("backfacing", a.cullBackfacing) != 0;
        return true;
    }
    if (name == "displacementbound" && p.name == "sphere") {
        // The whole list is passed on, so "coordinatesystem" is found whether it stands before or
        // after "sphere".
        setDisplacementBound(params);
        return true;
    }
    // The space of the bound is read with its radius.
    if (name == "displacementbound" && p.name == "coordinatesystem")
        return params.find("sphere") != nullptr;
    if (name == "visibility" && p.name == "camera") {
        a.cameraVisible = params.getInt("camera", a.cameraVisible) != 0;
        return true;
    }
    return false;
}

void DlRenderer::frameBegin()
{
    // Options and attributes set inside a frame end with it.
    m_frameOptions.push_back(m_options);
    // The number of lights declared so far is enough to undo the frame's own, since new ones are
    // appended at the end.
    m_frameOptionLights.push_back(m_optionLights.size());
    pushAttributes();
}

// Undoes frameBegin. If 2 lights were declared before the frame and 3 inside it, the resize to 2
// drops the frame's own. The checks for empty stacks let a frameEnd without a frameBegin pass
// without touching the options or lights.
void DlRenderer::frameEnd()
{
    popAttributes();
    if (!m_frameOptions.empty()) {
        m_options = m_frameOptions.back();
        m_frameOptions.pop_back();
    }
    if (!m_frameOptionLights.empty()) {
        m_optionLights.resize(m_frameOptionLights.back());
        m_frameOptionLights.pop_back();
    }
}

void DlRenderer::worldBegin()
{
    // This has to come before the current transform is reset below, since it is the last moment at
    // which that transform still holds the camera placement.
    m_worldToCamera = transform();
    m_spaces["world"] = m_worldToCamera;
    m_transforms.back() = DlMatrix();
    m_motions.back() = DlMotion(); // a moving camera is seen where the shutter opens
    m_motionOpen = false;          // a block left open by a refused frame does not swallow this world's geometry
    m_motionShapes.clear();
    m_motionRequests.clear();
    m_inWorld = true;
    DlTextureCache::clear(); // texture and shader files may have been rewritten since the last frame
    // Programs are cached by path, including failed loads. Clearing them lets a shader file that
    // was rewritten or added be tried again.
    m_programs.clear();
    m_scene = std::make_unique<DlScene>();
    // The shared objects refer to geometry stored in the previous scene, so they must go with it.
    // The definitions in m_objects stay, and are shared anew at their first suitable instance.
    m_sharedObjects.clear();
    m_bakeFiles = std::make_shared<DlBakeFiles>();
    m_scene->cameraToWorld = m_worldToCamera.inverse();
    m_scene->maxDepth = m_options.maxDepth;
    m_scene->texturePath = m_options.texturePath;
    // Time slices are used when the shutter stays open for a while; with equal or reversed times
    // there is a single slice and moving geometry is frozen at shutterOpen.
    m_scene->timeSlices = m_options.shutterClose > m_options.shutterOpen ? kTimeSlices : 1;
    // The old index pointed into the previous scene's materials, so it must not be reused.
    m_material = -1;
    m_attributesChanged = true;
    // Lights declared before the world are created again for each new scene. This needs the new
    // scene, the emptied program cache and the new bake files from above. Their recorded matrices
    // are used, as the current transform is the identity by now.
    for (const OptionLight& light : m_optionLights)
        addLight(light.index, light.name, light.params, light.lightToCamera);
    // Attributes and transforms set inside the world are undone by the matching pop in worldEnd.
    pushAttributes();
}

void DlRenderer::worldEnd()
{
    popAttributes();
    m_inWorld = false;
    // The set-up thread serves requests made inside the world; runOnRenderThreads creates a new
    // one if the next world needs it.
    m_setup.reset(); // the description is over
    if (!m_scene)
        return;
    // Set-up runs on a pool of worker threads; they end with the render.
    tbb::task_scheduler_handle workers{tbb::attach{}};
    std::string error;
    // A failed preparation is reported and rendering is skipped, but the clean-up below still
    // runs.
    if (m_scene->prepare(m_options.threadCount(), &error)) {
        DlBucketRenderer bucketRenderer(m_options, *m_scene, m_worldToCamera);
        // What the render reports (textures, shaders running) is no one request's.
        const std::string replaying = DlRibReader::setLocation(std::string());
        // The reader's location is cleared for the duration of the render and put back afterwards,
        // so that messages of later requests name their place again.
        bucketRenderer.render();
        DlRibReader::setLocation(replaying);
    } else {
        DlContext::report(RIE_NOMEM, RIE_SEVERE, "RiWorldEnd: " + error + "; nothing was rendered");
    }
    // The scene goes before the bake files are written. The files are held by a shared pointer of
    // their own, so they outlive the shaders that used them.
    m_scene.reset();
    m_bakeFiles->write(); // a stopped render keeps what it baked so far
    // Blocks until the worker threads have ended. With std::nothrow a failure is given as a return
    // value, which is ignored here, instead of an exception.
    tbb::finalize(workers, std::nothrow);
    // Outside the world the current transform leads to the camera again. The entry uncovered by
    // popAttributes is the identity that worldBegin put there.
    m_transforms.back() = m_worldToCamera;
}

// Outside the world the work runs directly on the calling thread. Inside, it is handed to a set-up
// thread made at first need and kept until worldEnd. Callers such as displacePoints pass
// references to their locals and read the result at once, so the work must be finished when this
// returns.
void DlRenderer::runOnRenderThreads(const std::function<void()>& work)
{
    if (!m_inWorld) {
        work();
        return;
    }
    if (!m_setup)
        m_setup = std::make_unique<DlSetupThread>(m_options.threadCount());
    m_setup->run(work);
}

void DlRenderer::pushAttributes()
{
    m_attributes.push_back(m_attributes.back());
    pushTransform();
}

// The bottom entry is never removed, so m_attributes.back() stays valid after one pop too many.
// The restored attributes may differ from those in the cached material, which is why it is marked
// stale.
void DlRenderer::popAttributes()
{
    if (m_attributes.size() > 1)
        m_attributes.pop_back();
    popTransform();
    m_attributesChanged = true;
}

// Transforms and motions are pushed and popped together; the entry on top of one stack belongs to
// the entry on top of the other.
void DlRenderer::pushTransform()
{
    m_transforms.push_back(m_transforms.back());
    m_motions.push_back(m_motions.back());
}

void DlRenderer::popTransform()
{
    if (m_transforms.size() > 1) {
        m_transforms.pop_back();
        m_motions.pop_back();
    }
}

// Handing out a writable reference counts as a change, even if the caller just reads. Code that
// places geometry reads m_attributes.back() directly, so that consecutive meshes can share a
// material.
DlAttributes& DlRenderer::attributes()
{
    m_attributesChanged = true;
    return m_attributes.back();
}

void DlRenderer::setTransform(const DlMatrix& m)
{
    // In a motion block the matrix is one key of the movement and does not replace the current
    // transform by itself.
    if (m_motionOpen) {
        addTransformKey(m);
        return;
    }
    // Inside the world an absolute transform is relative to the camera's world.
    m_transforms.back() = m;
    // An absolute transform also replaces an earlier movement, so its keys are dropped.
    m_motions.back().keys.clear();
}

// Points pass through the left factor first, so the new matrix acts before the current one. In a
// motion block each key builds on the transform at motionBegin, not on the key before it: keys m1
// and m2 over base B give m1 * B and m2 * B. Outside a block the keys of an existing movement are
// all extended, so the movement carries on below the new transform.
void DlRenderer::concatTransform(const DlMatrix& m)
{
    if (m_motionOpen) {
        addTransformKey(m * m_motionBase);
        return;
    }
    m_transforms.back() = m * m_transforms.back();
    for (DlMatrix& key : m_motions.back().keys)
        key = m * key;
}

void DlRenderer::addTransformKey(const DlMatrix& key)
{
    m_motionBlock.keys.push_back(key);
    // While the block is open, and after it, requests that need a single matrix see the first key.
    m_transforms.back() = m_motionBlock.keys.front();
}

void DlRenderer::motionBegin(const std::vector<float>& times)
{
    m_motionOpen = true;
    m_motionBlock = DlMotion{times, {}};
    // Kept because addTransformKey changes the current transform as soon as the first key arrives.
    m_motionBase = transform();
    m_motionShapes.clear();
    m_motionRequests.clear();
}

// Closes the block for both kinds of content: transform keys become the current motion, and
// collected shapes become one deforming primitive. False means that *error was filled; geometry is
// still placed where possible.
bool DlRenderer::motionEnd(std::string* error)
{
    m_motionOpen = false;
    const size_t keys = m_motionBlock.times.size();
    bool ok = true;
    if (m_motionBlock.moving()) {
        // There must be one key for each time: 2 keys for 3 times is refused with "2
        // transformations for 3 times". The earlier motion is then kept, while the current
        // transform stays at the first key.
        if (m_motionBlock.keys.size() == keys) {
            m_motions.back() = m_motionBlock;
        } else {
            *error = std::to_string(m_motionBlock.keys.size()) + " transformations for " + std::to_string(keys) + " times";
            ok = false;
        }
    }
    if (!m_motionShapes.empty()) {
        std::vector<DlMesh> shapes = std::move(m_motionShapes);
        const std::vector<MotionRequest> requests = std::move(m_motionRequests);
        // A moved-from vector is valid but its content is unspecified, so both lists are emptied
        // explicitly for the next block.
        m_motionShapes.clear();
        m_motionRequests.clear();
        std::string why;
        // The keys of one primitive are one kind of request.
        const auto other = std::find_if(requests.begin(), requests.end(),
                                        [&](const MotionRequest& r) { return r.name != requests.front().name; });
        // The mismatch is found before the shapes are compared, so the message names the two
        // requests and fitShapes is not tried.
        if (other != requests.end())
            why = "the keys are different requests (" + requests.front().name + " and " + other->name + ")";
        if (why.empty() && DlMotion::fitShapes(shapes, m_motionBlock.times, &why)) {
            placeMesh(std::move(shapes), m_motionBlock.times);
        } else {
            const MotionRequest& first = requests.front();
            *error =
                "the keys of " + first.name + (first.where.empty() ? "" : " at " + first.where) + " cannot be blended: " + why;
            // The primitive does not vanish when its keys cannot be blended: the first shape is
            // placed without shape times, as a rigid one. At least one shape exists here because
            // the list was checked above.
            shapes.resize(1);
            placeMesh(std::move(shapes), {});
            ok = false;
        }
    }
    return ok;
}

// The space is stored as its matrix to the camera, so later changes of the current transform do
// not affect it. The map is not part of the attribute stack, so the name outlives the block it was
// set in.
void DlRenderer::coordinateSystem(const std::string& name)
{
    m_spaces[name] = m_inWorld ? transform() * m_worldToCamera : transform();
}

// The three names for the current space are tested first, so a named coordinate system cannot take
// their place. For an unknown name out is left untouched.
bool DlRenderer::spaceToCamera(const std::string& name, DlMatrix& out) const
{
    if (name == "object" || name == "shader" || name == "current") {
        out = m_inWorld ? transform() * m_worldToCamera : transform();
        return true;
    }
    const auto it = m_spaces.find(name);
    if (it == m_spaces.end())
        return false;
    out = it->second;
    return true;
}

bool DlRenderer::coordSysTransform(const std::string& name)
{
    DlMatrix toCamera;
    if (!spaceToCamera(name, toCamera))
        return false;
    // Inside the world the current transform T must satisfy T * worldToCamera = toCamera, so the
    // camera part is divided out on the right.
    m_transforms.back() = m_inWorld ? toCamera * m_worldToCamera.inverse() : toCamera;
    return true;
}

// Points go from the first space to the camera and from there into the second. Both names are
// resolved before the first write, so a failure leaves the array unchanged. The array holds 3 * n
// floats; point 2, for example, lies at indices 6 to 8.
bool DlRenderer::transformPoints(const std::string& from, const std::string& to, int n, float* points) const
{
    DlMatrix fromCamera, toCamera;
    if (!spaceToCamera(from, fromCamera) || !spaceToCamera(to, toCamera))
        return false;
    const DlMatrix m = fromCamera * toCamera.inverse();
    for (int i = 0; i < n; ++i) {
        const DlVec3 p = m.point({points[3 * i], points[3 * i + 1], points[3 * i + 2]});
        points[3 * i] = p.x;
        points[3 * i + 1] = p.y;
        points[3 * i + 2] = p.z;
    }
    return true;
}

// The cache key is the path found, not the name, because the same name can lead to another file
// once the search path or source folder changes. Null means that no file was found or that it
// could not be loaded; callers then turn to a built-in model or to no shader.
std::shared_ptr<const SvmProgram> DlRenderer::compiledShader(const std::string& name)
{
    const std::string path = DlSearchPath::findShader(name, m_options.shaderPath, DlRibReader::sourceFolder());
    if (path.empty())
        return nullptr;
    const auto cached = m_programs.find(path);
    if (cached != m_programs.end())
        return cached->second;
    std::string error;
    auto program = DlCompiledSurfaceShader::load(path, error);
    if (!program)
        warnOnce(RIE_BADFILE, "cannot run shader " + error + "; using the built-in model");
    // A failed load is stored too, as null, so the file is not read again for each request before
    // the next worldBegin.
    m_programs[path] = program;
    return program;
}

std::shared_ptr<const DlShaderContext> DlRenderer::shaderContext() const
{
    return shaderContext(m_inWorld ? transform() * m_worldToCamera : transform());
}

// The spaces, options and attributes are copied, so the context describes the state at the time of
// the shader request. The matrix is a parameter because lights declared before the world are
// created later, when the current transform is no longer theirs.
std::shared_ptr<const DlShaderContext> DlRenderer::shaderContext(const DlMatrix& shaderToCamera) const
{
    std::map<std::string, DlMatrix> spaces = m_spaces;
    spaces["shader"] = shaderToCamera;
    // The options shaders ask for by their standard names, besides those given by RiOption.
    DlShaderValues options = m_options.given;
    // Names kept from RiOption contain a colon, so these plain names cannot overwrite one of them.
    options["Format"].floats = {float(m_options.xres), float(m_options.yres), m_options.pixelAspect};
    options["FrameAspectRatio"].floats = {m_options.effectiveFrameAspect()};
    options["Clipping"].floats = {m_options.nearClip, m_options.farClip};
    options["Shutter"].floats = {m_options.shutterOpen, m_options.shutterClose};
    options["CropWindow"].floats.assign(m_options.crop, m_options.crop + 4);
    DlShaderValues attributes = m_attributes.back().given;
    return std::make_shared<DlShaderContext>(std::move(spaces), m_options.stopper, m_options.nearClip, m_options.farClip,
                                             std::move(options), std::move(attributes), m_bakeFiles);
}

void DlRenderer::surface(const std::string& name, const DlParamList& params)
{
    // A compiled file of another kind, such as a light, is not used; the name then goes on to the
    // built-in models.
    if (auto program = compiledShader(name); program && program->kind == "surface") {
        attributes().surface = std::make_shared<DlCompiledSurfaceShader>(program, params, shaderContext());
        return;
    }
    auto shader = dlCreateSurfaceShader(dlrenderer::modelName(name), params);
    if (!shader) {
        warnOnce(RIE_NOSHADER, "RiSurface: unknown shader \"" + name + "\", shading as \"matte\"");
        shader = dlCreateSurfaceShader("matte", params);
    }
    // Baking wraps the built-in shader chosen above, including the "matte" fallback. Compiled
    // surfaces have already returned and are not wrapped here.
    if (!DlBakingSurfaceShader::bakeFile(params).empty())
        shader = std::make_shared<DlBakingSurfaceShader>(shader, params, m_bakeFiles);
    attributes().surface = shader;
}

void DlRenderer::displacement(const std::string& name, const DlParamList& params)
{
    auto program = compiledShader(name);
    if (!program || program->kind != "displacement") {
        // No built-in model displaces: the surface stays as it is.
        warnOnce(RIE_NOSHADER, "RiDisplacement: unknown shader \"" + name + "\", not displacing");
        // The request also removes a displacement set earlier, so an unknown name does not leave
        // the previous shader active.
        attributes().displacement = nullptr;
        return;
    }
    attributes().displacement = std::make_shared<DlDisplacementShader>(program, params, shaderContext());
}

std::shared_ptr<const DlVolumeShader> DlRenderer::volumeShader(const std::string& call, const std::string& name,
                                                               const DlParamList& params)
{
    auto program = compiledShader(name);
    if (!program || program->kind != "volume") {
        // The leading "Ri" is cut off and the rest lowered: "RiAtmosphere" ends the message with
        // "no atmosphere". The call name therefore needs at least two characters.
        const std::string volume = QString::fromStdString(call.substr(2)).toLower().toStdString();
        warnOnce(RIE_NOSHADER, call + ": unknown shader \"" + name + "\", no " + volume);
        return nullptr;
    }
    return std::make_shared<DlVolumeShader>(program, params, shaderContext());
}

void DlRenderer::atmosphere(const std::string& name, const DlParamList& params)
{
    // A null result is stored as well, so an unknown shader clears the earlier atmosphere.
    // Interior and exterior work the same way.
    attributes().atmosphere = volumeShader("RiAtmosphere", name, params);
}

void DlRenderer::interior(const std::string& name, const DlParamList& params)
{
    attributes().interior = volumeShader("RiInterior", name, params);
}

void DlRenderer::exterior(const std::string& name, const DlParamList& params)
{
    attributes().exterior = volumeShader("RiExterior", name, params);
}

void DlRenderer::imager(const std::string& name, const DlParamList& params)
{
    auto program = compiledShader(name);
    // The imager belongs to the options, so it ends with the frame and not with an attribute
    // block. A name that gives no imager program clears the current one.
    m_options.imager =
        program && program->kind == "imager" ? std::make_shared<DlImagerShader>(program, params, shaderContext()) : nullptr;
}

void DlRenderer::setDisplacementBound(const DlParamList& params)
{
    // The radius is given in its coordinate system ("object" unless named); its length
    // along x of that space's matrix gives the radius in camera space.
    const DlParam* space = params.find("coordinatesystem");
    const std::string name = space && !space->strings.empty() ? space->strings[0] : "object";
    DlMatrix toCamera;
    if (!spaceToCamera(name, toCamera)) {
        warnOnce(RIE_BADTOKEN, "RiAttribute: unknown displacementbound space \"" + name + "\"");
        // An unknown space leaves the earlier bound in force.
        return;
    }
    // With a "sphere" of 0.5 in a space scaled by 2, the x axis has length 2 in camera space and
    // the bound becomes 1. It is fixed at this call, so later transforms do not rescale it.
    attributes().displacementBound = params.getFloat("sphere", 0) * dlLength(toCamera.vector({1, 0, 0}));
}

void DlRenderer::lightSource(int index, const std::string& name, const DlParamList& params, bool area)
{
    if (m_inWorld) {
        addLight(index, name, params, transform() * m_worldToCamera);
        // The light must be in the scene first, since illuminate ignores indices it cannot find
        // there.
        illuminate(index, true);
        if (area && m_scene && m_scene->lights[index]) {
            m_scene->lights[index]->makeArea();
            // Geometry that follows carries this index in its material, which ties it to the
            // light. As an attribute, it ends with the enclosing block.
            attributes().areaLight = index;
        }
        return;
    }
    if (area) {
        warnOnce(RIE_INCAPABLE, "RiAreaLightSource: an area light before the world has no geometry and gives no light");
        return;
    }
    // Before the world the current transform is the camera's; the light is on
    // unless Illuminate turns it off.
    m_optionLights.push_back({index, name, params, transform()});
    std::vector<char>& lights = attributes().lightsOn;
    // The list is indexed by light and grows with zeros, so lights skipped over are off. Index 3
    // on an empty list gives four entries, 0 0 0 1 once it is switched on.
    if (int(lights.size()) <= index)
        lights.resize(index + 1, 0);
    lights[index] = 1;
}

// Creates the light in the current scene, from a compiled program if there is one of kind "light"
// and from a built-in model otherwise. lightSource calls it for lights inside the world and
// worldBegin for those declared earlier. The create call must return a light even for an unknown
// name, because it is used below without a check.
void DlRenderer::addLight(int index, const std::string& name, const DlParamList& params, const DlMatrix& lightToCamera)
{
    if (!m_scene)
        return;
    bool known = false;
    std::unique_ptr<DlLight> light;
    if (auto program = compiledShader(name); program && program->kind == "light") {
        light = DlLight::createCompiled(program, params, shaderContext(lightToCamera));
        known = true;
    } else {
        light = DlLight::create(dlrenderer::modelName(name), params, lightToCamera, &known);
    }
    if (!known)
        warnOnce(RIE_NOSHADER, "RiLightSource: unknown light shader \"" + name + "\", using \"distantlight\"");
    const std::string& shadow = light->shadowName();
    // A shadow map is read just for lights that name one and do not trace their shadows. If
    // reading fails, the light stays in the scene without the map.
    if (!shadow.empty() && !light->rayTracedShadows()) {
        std::string error;
        auto map = DlShadowMap::read(shadow, &error);
        if (map)
            light->setShadowMap(map, m_options.shadowBias());
        else
            warnOnce(RIE_NOFILE, "RiLightSource: shadow map " + error);
    }
    // Indices need not arrive in order. Gaps hold null pointers, so users of the list have to test
    // an entry before using it.
    if (int(m_scene->lights.size()) <= index)
        m_scene->lights.resize(index + 1);
    m_scene->lights[index] = std::move(light);
}

void DlRenderer::illuminate(int index, bool on)
{
    // Lights declared before the world count as known even while no scene exists, so they can be
    // switched off ahead of worldBegin. Other indices must name a light present in the scene, or
    // the request is ignored.
    const bool declared =
        std::any_of(m_optionLights.begin(), m_optionLights.end(), [&](const OptionLight& light) { return light.index == index; });
    if (!declared && (!m_scene || index < 0 || index >= int(m_scene->lights.size()) || !m_scene->lights[index]))
        return;
    std::vector<char>& lights = attributes().lightsOn;
    if (int(lights.size()) <= index)
        lights.resize(index + 1, 0);
    lights[index] = on ? 1 : 0;
}

// Gives the index of a material for the current attributes and appends a new one when the last
// cannot serve. A scene must exist.
int DlRenderer::currentMaterial(int solidLeaf, int timeSlice, bool shadingDisplaces)
{
    const DlAttributes& a = m_attributes.back();
    // When the points have already been moved, the shader is left out of the material; otherwise
    // shading would apply the displacement a second time.
    const auto displacement = shadingDisplaces ? a.displacement : nullptr;
    // The changed flag covers just the attribute stack. Solid leaf, time slice and displacement
    // depend on the arguments, so they are compared one by one with the last material.
    if (!m_attributesChanged && m_material >= 0 && m_scene->materials[m_material].solidLeaf == solidLeaf &&
        m_scene->materials[m_material].timeSlice == timeSlice && m_scene->materials[m_material].displacement == displacement)
        return m_material;
    DlMaterial m;
    m.surface = a.surface;
    m.displacement = displacement;
    m.displacementBound = a.displacementBound;
    m.atmosphere = a.atmosphere;
    m.interior = a.interior;
    m.exterior = a.exterior;
    m.matte = a.matte;
    // Backfaces are culled when the attribute asks for it and the surface is one-sided; two-sided
    // surfaces keep both faces.
    m.cullBackfacing = a.sides == 1 && a.cullBackfacing;
    m.solidLeaf = solidLeaf;
    m.timeSlice = timeSlice;
    m.areaLight = a.areaLight;
    m.cameraVisible = a.cameraVisible;
    // The material lists lights that are both switched on and present in the scene now. A light
    // added later goes through illuminate, which marks the attributes as changed, so following
    // meshes get a new material.
    for (size_t i = 0; i < a.lightsOn.size(); ++i)
        if (a.lightsOn[i] && i < m_scene->lights.size() && m_scene->lights[i])
            m.lights.push_back(int(i));
    m_scene->materials.push_back(std::move(m));
    m_material = int(m_scene->materials.size()) - 1;
    m_attributesChanged = false;
    return m_material;
}

void DlRenderer::detail(const float bound[6])
{
    const DlMatrix objectToCamera = m_inWorld ? transform() * m_worldToCamera : transform();
    // The area is measured with the transform valid at this request and kept as an attribute;
    // detailWeight uses it for later geometry.
    attributes().detailArea = DlDetailRange::rasterArea(bound, objectToCamera, m_options);
}

// An explicit flatness wins; without one, the keys in an open motion block get -1 and other
// surfaces get unsetPixels. A negative result calls the factory with null, which selects its fixed
// dicing.
DlMesh DlRenderer::diceToFlatness(const std::function<DlMesh(DlFlatness*)>& factory, float unsetPixels)
{
    // Quads one curved surface is diced into at most: enough for a surface filling a large picture.
    constexpr size_t kMaxFlatnessQuads = size_t(1) << 20;
    // The keys of a deforming primitive keep their fixed dicing without a flatness, so that their faces match.
    const float pixels = attributes().flatness >= 0 ? attributes().flatness : m_motionOpen ? -1.0f : unsetPixels;
    if (pixels < 0)
        return factory(nullptr);
    const DlMatrix objectToCamera = m_inWorld ? transform() * m_worldToCamera : transform();
    const DlMicropolygonDicer raster(m_options, attributes().shadingRate);
    // The projection refers to raster and objectToCamera by reference, so the flatness must not be
    // kept by the factory after this method ends.
    DlFlatness flatness([&](const DlVec3& p, float& x, float& y) { return raster.rasterPosition(objectToCamera.point(p), x, y); },
                        pixels, kMaxFlatnessQuads);
    DlMesh mesh = factory(&flatness);
    // The limit can be reached while the factory dices, so this is asked after it has run.
    if (flatness.capped())
        warnOnce(RIE_LIMIT, "RiGeometricApproximation: a surface too large on screen for its flatness is diced coarser");
    return mesh;
}

// An open object definition comes first, then an open motion block, and otherwise the mesh is
// placed at once. request and where are needed just for the error text that motionEnd may give.
void DlRenderer::addMesh(DlMesh&& mesh, const std::string& request, const std::string& where)
{
    if (!m_scene || mesh.empty())
        return;
    if (m_openObject) {
        // A colour given in the block is the shape's own; otherwise each instance's colour shows.
        const DlAttributes& a = attributes();
        // One colour is stored per point. Meshes left without a list take the attribute colour
        // when they are placed.
        if (a.colorInObject && mesh.Cs.empty())
            mesh.Cs.assign(mesh.P.size(), a.color);
        if (a.opacityInObject && mesh.Os.empty())
            mesh.Os.assign(mesh.P.size(), a.opacity);
        // Stored relative to the transform at objectBegin: if that was B and the current one is M
        // * B, M is kept. An instance can then put its own transform in place of B.
        m_objects[m_openObject].meshes.emplace_back(std::move(mesh), transform() * m_objectBase.inverse());
        return;
    }
    if (m_motionOpen) {
        m_motionShapes.push_back(std::move(mesh)); // one shape of a deforming primitive
        m_motionRequests.push_back({request, where});
        return;
    }
    std::vector<DlMesh> shapes;
    shapes.push_back(std::move(mesh));
    placeMesh(std::move(shapes), {});
}

void DlRenderer::placeMesh(std::vector<DlMesh>&& shapes, const std::vector<float>& shapeTimes)
{
    // A weight of 0 means that this level of detail does not show, so the mesh is dropped before
    // it costs anything more.
    const float weight = detailWeight();
    if (weight <= 0)
        return;
    for (DlMesh& mesh : shapes)
        mapTextureCoordinates(mesh);
    // Asked for once, so that all time slices of a mesh belong to the same leaf.
    const int leaf = m_scene->solids.leafForMesh();
    const DlMotion& motion = m_motions.back();
    // Geometry that neither moves nor deforms is placed once with slice -1, which marks it as
    // present for the whole shutter.
    if (!motion.moving() && shapes.size() == 1) {
        placeShape(std::move(shapes.front()), transform(), leaf, -1, weight);
        return;
    }
    // Moving geometry is placed once for each part of the shutter, at its middle.
    const int slices = m_scene->timeSlices;
    for (int slice = 0; slice < slices; ++slice) {
        // With a shutter from 0 to 1 and 4 slices, for example, the times are 0.125, 0.375, 0.625
        // and 0.875. With a single slice the time at shutterOpen is used instead.
        const float time = m_options.shutterOpen + (m_options.shutterClose - m_options.shutterOpen) * (slice + 0.5f) / slices;
        DlMesh shape =
            shapes.size() > 1 ? DlMotion::shapeAt(shapes, shapeTimes, slices > 1 ? time : m_options.shutterOpen) : shapes.front();
        const DlMatrix objectToWorld =
            motion.moving() ? motion.transformAt(slices > 1 ? time : m_options.shutterOpen) : transform();
        // The shape is a fresh copy or blend for this slice, so it may be moved from, and
        // displaced, without harm to the next one.
        placeShape(std::move(shape), objectToWorld, leaf, slices > 1 ? slice : -1, weight);
    }
}

// Rewrites the pairs in place, so it must run once per mesh. The meshes kept in m_objects are
// therefore stored unmapped.
void DlRenderer::mapTextureCoordinates(DlMesh& mesh) const
{
    const DlAttributes& a = m_attributes.back();
    if (mesh.facing == DlMesh::ByNormals) {
        // Parametric surfaces map (u, v) through the texture coordinates attribute.
        const float* tc = a.textureCoordinates;
        for (size_t i = 0; i + 1 < mesh.st.size(); i += 2) {
            const float u = mesh.st[i], v = mesh.st[i + 1];
            // Bilinear weights for the corners (0,0), (1,0), (0,1) and (1,1), in the order of the
            // pairs in tc. At u = v = 0.5 each weight is 0.25, which gives the mean of the four
            // corners. With corner values equal to those coordinates the result is (u, v) again.
            const float w[4] = {(1 - u) * (1 - v), u * (1 - v), (1 - u) * v, u * v};
            mesh.st[i] = w[0] * tc[0] + w[1] * tc[2] + w[2] * tc[4] + w[3] * tc[6];
            mesh.st[i + 1] = w[0] * tc[1] + w[1] * tc[3] + w[2] * tc[5] + w[3] * tc[7];
        }
    }
}

// A negative area means that no detail was measured, and the geometry shows fully. The weight
// scales the opacity where shapes are placed.
float DlRenderer::detailWeight() const
{
    const DlAttributes& a = m_attributes.back();
    // Representations of one model fade into each other by opacity across the transition ranges.
    return a.detailArea < 0 ? 1.0f : a.detailRange.weight(a.detailArea * m_options.relativeDetail);
}

// The sign of the determinant tells the handedness; a positive one counts as left-handed here. For
// "rh" it turns the surface, while a mirrored transform, with a negative determinant, does not.
// "outside" matches none of the cases and gives false.
bool DlRenderer::turnsInside(const DlMatrix& objectToCamera) const
{
    const DlAttributes& a = m_attributes.back();
    const bool lhSpace = objectToCamera.determinant3() > 0;
    // "outside"/"inside" follow the object space's handedness; "lh"/"rh" name it.
    return a.orientation == "inside" || (a.orientation == "lh" && !lhSpace) || (a.orientation == "rh" && lhSpace);
}

void DlRenderer::placeShape(DlMesh&& mesh, const DlMatrix& objectToWorld, int solidLeaf, int timeSlice, float detailWeight)
{
    const DlAttributes& a = m_attributes.back();
    const DlMatrix objectToCamera = objectToWorld * m_worldToCamera;
    const bool flip = turnsInside(objectToCamera);
    // displacePoints has to run before the material is chosen. If it returns false, the mesh goes
    // on in object space with the displacement shader left to shading.
    if (a.displacement && displacePoints(mesh, objectToCamera, flip)) {
        // The mesh is in camera space now, its outside where its normals point; shading does not move it again.
        m_scene->addMesh(std::move(mesh), DlMatrix(), currentMaterial(solidLeaf, timeSlice, false), false, a.color,
                         a.opacity * detailWeight);
        return;
    }
    m_scene->addMesh(std::move(mesh), objectToCamera, currentMaterial(solidLeaf, timeSlice), flip, a.color,
                     a.opacity * detailWeight);
}

// Dices and moves the points on the render threads and tells whether the mesh was really
// displaced. A surface that would be too fine counts as not displaced, apart from the warning.
bool DlRenderer::displacePoints(DlMesh& mesh, const DlMatrix& objectToCamera, bool flip)
{
    const DlAttributes& a = m_attributes.back();
    const DlMicropolygonDicer dicer(m_options, a.shadingRate);
    DlTrueDisplacement::Result result = DlTrueDisplacement::Still;
    runOnRenderThreads([&] {
        result = DlTrueDisplacement::apply(mesh, objectToCamera, flip, m_options.perspective, dicer, *a.displacement,
                                           a.displacementBound, *m_scene);
    });
    if (result == DlTrueDisplacement::TooFine)
        warnOnce(RIE_LIMIT, "RiDisplacement: a surface too large on screen to dice at its shading rate is bumped instead");
    return result == DlTrueDisplacement::Displaced;
}

void DlRenderer::solidBegin(DlSolidTree::Operation operation)
{
    if (m_scene)
        m_scene->solids.begin(operation);
}

void DlRenderer::solidEnd()
{
    if (m_scene)
        m_scene->solids.end();
}

void DlRenderer::objectBegin(int index)
{
    // What the block sets ends with it, as in an attribute block.
    pushAttributes();
    // Cleared after the push, so the flags of the surrounding attributes come back at objectEnd.
    attributes().colorInObject = attributes().opacityInObject = false;
    m_openObject = index;
    m_objectBase = transform();
}

void DlRenderer::objectEnd()
{
    // 0 stands for no open definition, so object indices must not be 0.
    m_openObject = 0;
    popAttributes();
}

void DlRenderer::objectInstance(int index)
{
    const auto it = m_objects.find(index);
    if (it == m_objects.end() || !m_scene)
        return;
    // Sharing is tried first. The loop below copies the meshes when an instance needs geometry of
    // its own.
    if (placeSharedInstance(index, it->second.meshes))
        return;
    const DlMatrix saved = transform();
    for (const auto& entry : it->second.meshes) {
        // The mesh's place within the object acts first, then the instance's transform. Starting
        // from the saved matrix keeps the parts from piling up on one another.
        m_transforms.back() = entry.second * saved;
        // The definition is kept for further instances, so addMesh receives a copy to consume.
        DlMesh copy = entry.first;
        addMesh(std::move(copy), "ObjectInstance", "");
    }
    m_transforms.back() = saved;
}

// True means that the instance is dealt with, even if nothing was drawn because its detail weight
// is 0. False sends objectInstance on to copying the meshes.
bool DlRenderer::placeSharedInstance(int index, const std::vector<std::pair<DlMesh, DlMatrix>>& meshes)
{
    const DlAttributes& a = m_attributes.back();
    // Copies follow the attributes that change geometry per instance or per mesh: moving, displaced,
    // emitting, solid or texture-mapped shapes, nested definitions and mirrored parts.
    const auto mapsCoordinates = [&](const auto& entry) { return entry.first.facing == DlMesh::ByNormals; };
    // The side that faces out is decided once, from the instance's matrix. A mirrored part would
    // need the opposite answer, so such objects are copied instead.
    const auto mirrors = [](const auto& entry) { return entry.second.determinant3() <= 0; };
    const float defaultCoordinates[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    const bool defaultMapping = std::equal(a.textureCoordinates, a.textureCoordinates + 8, defaultCoordinates);
    // The texture mapping matters just for meshes that mapTextureCoordinates changes; others can
    // be shared under any coordinates.
    if (m_openObject || m_motionOpen || m_motions.back().moving() || a.displacement || a.areaLight >= 0 ||
        m_scene->solids.isOpen() || std::any_of(meshes.begin(), meshes.end(), mirrors) ||
        (!defaultMapping && std::any_of(meshes.begin(), meshes.end(), mapsCoordinates)))
        return false;
    const float weight = detailWeight();
    if (weight <= 0)
        return true;
    auto shared = m_sharedObjects.find(index);
    if (shared == m_sharedObjects.end()) {
        // The first instance in a world hands the geometry to the scene; later ones look it up by
        // index. Mapping works on a copy, so the stored definition stays unmapped for instances
        // that are copied.
        std::vector<std::pair<DlMesh, DlMatrix>> mapped = meshes;
        for (auto& entry : mapped)
            mapTextureCoordinates(entry.first);
        shared = m_sharedObjects.emplace(index, m_scene->addObject(mapped)).first;
    }
    const DlMatrix objectToCamera = transform() * m_worldToCamera;
    // Solids and movement were ruled out above, so leaf and time slice are both -1. Colour,
    // opacity, material and orientation still belong to the single instance.
    m_scene->addInstance(shared->second, objectToCamera, currentMaterial(-1, -1), turnsInside(objectToCamera), a.color,
                         a.opacity * weight);
    return true;
}
