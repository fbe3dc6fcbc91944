// The script entries of the scripted renderer: the render flow, the
// scene-access slots and the script-callable RenderMan calls.
#include "oxscriptedrenderer.h"

#include "oxapp.h"
#include "oxbackdrop.h"
#include "oxcamera.h"
#include "oximagemgr.h"
#include "oxlight.h"
#include "oxmatrix4.h"
#include "oxnode.h"
#include "oxrenderhandler.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"
#include "oxrendersettings.h"
#include "oxscene.h"
#include "oxscriptedrendererprivate.h"
#include "oxtokenbuffer.h"
#include "oxwrappedrendersupportscript.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstring>

// Renders the whole scene: its light list, node list and backdrop go to doRender, and without a
// scene the result is false.
bool OxScriptedRenderer::render(OxRenderHandler* handler, OxCamera* camera, const OxRenderOptions& options)
{
    if (!oxScene)
        return false;
    QList<OxLight*> lights = oxScene->getLightList();
    QList<OxNode*> nodes = oxScene->getNodeList();
    return doRender(handler, camera, lights, nodes, options, oxScene->getBackdrop());
}

// Like render, but with the caller's lights and nodes. runRenderScript copies both lists into the
// record, so a script's removeNode or removeLight leaves the caller's lists as they were. The
// backdrop still comes from the scene.
bool OxScriptedRenderer::customRender(OxRenderHandler* handler, OxCamera* camera, QList<OxLight*>& lights, QList<OxNode*>& nodes,
                                      const OxRenderOptions& options)
{
    return doRender(handler, camera, lights, nodes, options, oxScene ? oxScene->getBackdrop() : nullptr);
}

// Runs the render script once per frame of the handler, stepping the scene's
// time, and puts the scene back at the time it was at.
bool OxScriptedRenderer::doRender(OxRenderHandler* handler, OxCamera* camera, const QList<OxLight*>& lights,
                                  const QList<OxNode*>& nodes, const OxRenderOptions&, OxBackdrop* backdrop)
{
    // Leaves before any state changes, so a refused render has no busy cursor, rendering flag or
    // scene time to put back.
    if (!handler || !oxScene)
        return false;
    const int timeStep = oxScene->getTimeStep();
    const int timeBefore = oxScene->getTime();
    setCancel(false);
    // A cancel left over from an earlier operation would stop this render at once.
    if (oxApp->progressIsCancelled()) {
        // An empty progress, started and finished at once, clears the old cancel; its total of 0
        // stands for no work.
        oxApp->startProgress(QString(), 0, true, false);
        oxApp->finishProgress();
    }
    d->rendering = true;
    oxApp->setBusyCursor();
    if (OxImageMgr* images = oxApp->getImageMgr()) {
        // A failure to prepare the images is only logged; the render goes on to the script.
        try {
            images->prepareAllImages(this);
        } catch (...) {
            oxApp->log(QStringLiteral("Error processing images in OxDelightRenderer::doRender()"));
        }
    }
    int time = handler->getStartingTime();
    // The number shown in the status line: a start at time 4800 with a step of 160 gives 4800 /
    // 160 = 30, so the frames read 30, 31, 32. The test keeps a zero step from dividing.
    int frame = timeStep > 0 ? time / timeStep : 0;
    handler->beginRender();
    const int frames = handler->getNumFrames();
    // A single picture is not numbered: 0 selects the plain text in the status line below.
    if (frames < 2)
        frame = 0;
    bool ok = true;
    for (int i = 0; i < frames; ++i) {
        oxApp->statusLine(frame ? QStringLiteral("Rendering frame %1").arg(frame++) : QStringLiteral("Rendering image"), true);
        // The scene moves to the frame's time before the handler opens the frame and the script
        // runs, so the script finds nodes, lights and camera at that time.
        oxScene->setTime(time);
        QCoreApplication::processEvents();
        handler->beginFrame(i);
        ok = runRenderScript(handler, camera, lights, nodes, backdrop);
        // Pending events are handled before isCancelled is read below, so a cancel that arrives
        // with them still counts for this frame.
        QCoreApplication::processEvents();
        // A frame that failed or was cancelled must not overwrite its file.
        if (!ok || isCancelled())
            handler->abandonFrame();
        // Runs for an abandoned frame too, so that each beginFrame is matched; abandonFrame has to
        // come first to have its effect here.
        handler->finishFrame();
        if (!ok || isCancelled())
            break;
        time += timeStep;
    }
    // Reached after an early break as well, so the handler is finished and the scene's time
    // restored for failed and cancelled renders too.
    handler->finishRender();
    oxScene->setTime(timeBefore);
    // Read once, so that the status text and the return value agree.
    const bool cancelled = isCancelled();
    oxApp->statusLine(cancelled ? QStringLiteral("Render Cancelled") : QStringLiteral("Finished Rendering"));
    d->rendering = false;
    oxApp->clearBusyCursor();
    // A cancel gives false even when the last script ran to its end; otherwise the result is that
    // of the last frame, or true when the handler had no frames.
    return cancelled ? false : ok;
}

// One frame: the render script with the renderer, camera, backdrop and
// render options as its globals.
bool OxScriptedRenderer::runRenderScript(OxRenderHandler* handler, OxCamera* camera, const QList<OxLight*>& lights,
                                         const QList<OxNode*>& nodes, OxBackdrop* backdrop)
{
    // The record gets a working copy for each frame: what a script removes is gone for the rest of
    // that frame only, and the next frame starts from the full list.
    d->nodes = nodes;
    // Higher priorities come first and equal ones keep their order: nodes A, B, C with priorities
    // 0, 5, 0 become B, A, C. A plain sort could swap A and C.
    std::stable_sort(d->nodes.begin(), d->nodes.end(),
                     [](const OxNode* a, const OxNode* b) { return a->getRenderPriority() > b->getRenderPriority(); });
    // Lights keep the order they were given in, so their indexes match the caller's list until a
    // script removes one.
    d->lights = lights;
    OxWrappedRenderSupportScript script(this);
    script.addObject(QStringLiteral("Renderer"), this);
    script.addObject(QStringLiteral("Camera"), camera);
    script.addObject(QStringLiteral("BackDrop"), backdrop);
    script.addObject(QStringLiteral("RenderOptions"), oxApp->getRenderMgr()->getScriptRenderOptions());
    // Stored before the script runs, because getHandler and riEndWorld read it from the record
    // while the script is executing.
    d->handler = handler;
    // With no script chosen the frame counts as a success, although nothing was rendered.
    if (d->renderScript.isEmpty())
        return true;
    const OxWrappedRenderSupportScript::Outcome outcome = script.runFile(d->renderScript, QStringLiteral("render"));
    if (outcome == OxWrappedRenderSupportScript::Failed) {
        // Render out the pass the script left open, so the context is closed.
        oxApp->startProgress(QStringLiteral("Error executing render script."), 0, true, true);
        // An exception from closing the pass is swallowed: the frame has failed already, and the
        // progress started above must still be finished.
        try {
            waitForRender(handler);
        } catch (...) {
        }
        oxApp->finishProgress();
    }
    // Only Ran is a success. Any other outcome ends doRender's loop, but only Failed needs the
    // open pass closed.
    return outcome == OxWrappedRenderSupportScript::Ran;
}

// Every search folder followed by ";", then "&" for the renderer's own path.
QString OxScriptedRenderer::getDefaultShaderSearchPath() const
{
    // Folders C:\shaders and D:\lib give "C:/shaders;D:/lib;&"; with no folders the result is just
    // "&". The slashes are turned at the end, over the whole string.
    QString path;
    for (const QString& folder : getShaderSearchPaths())
        path += folder + QLatin1Char(';');
    path += QLatin1Char('&');
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// The slots that act on the render settings do nothing before riBegin made them.
void OxScriptedRenderer::setIsShadowPass(bool on)
{
    // riBegin makes new settings with the shadow flag off, so a script has to call this after
    // riBegin; a value set earlier is lost with the old settings.
    if (d->renderSettings)
        d->renderSettings->setShadowPass(on);
}

void OxScriptedRenderer::setBackgroundColor(const QColor& color)
{
    // Lasts until the next riBegin, which replaces the settings object and the colour with it.
    if (d->renderSettings)
        d->renderSettings->setBackgroundColor(color);
}

// A script's temporary files; a file that cannot be removed is left.
void OxScriptedRenderer::deleteFiles(const QStringList& files)
{
    // Empty names are skipped, since the shadow pass slots return an empty string for a light that
    // got no map and a script may hand their results straight back.
    for (const QString& file : files)
        if (!file.isEmpty())
            QFile::remove(file);
}

OxRenderHandler* OxScriptedRenderer::getHandler() const
{
    // Null until the first frame of a render has stored its handler.
    return d->handler;
}

int OxScriptedRenderer::getNodeCount() const
{
    // Counts the working copy, so the number drops with each removeNode.
    return d->nodes.count();
}

int OxScriptedRenderer::getLightCount() const
{
    return d->lights.count();
}

// Takes a node out of this frame's working list, not out of the scene. Later nodes move down one
// place: after removing index 1 of three, the former index 2 is index 1, so a script that removes
// while looping should go from the last index to the first.
void OxScriptedRenderer::removeNode(int index)
{
    if (index >= 0 && index < d->nodes.count())
        d->nodes.removeAt(index);
}

// Takes a light out of the list that getLight and the default shadow pass over all lights use. The
// index is a place in that list, not a number returned by riLightSource.
void OxScriptedRenderer::removeLight(int index)
{
    if (index >= 0 && index < d->lights.count())
        d->lights.removeAt(index);
}

OxNode* OxScriptedRenderer::getNode(int index) const
{
    // An index outside the list, negative ones included, gives null rather than an error.
    return d->nodes.value(index, nullptr);
}

OxLight* OxScriptedRenderer::getLight(int index) const
{
    return d->lights.value(index, nullptr);
}

namespace {

// QList<OxNode*> does not convert to QObjectList although each pointer does, so the list is
// rebuilt item by item. Order is kept, and the objects still belong to their owners.
template <typename T> QObjectList objectList(const QList<T*>& items)
{
    QObjectList objects;
    for (T* item : items)
        objects << item;
    return objects;
}

} // namespace

QObjectList OxScriptedRenderer::getNodesToRender() const
{
    // A snapshot in render order, highest priority first; a later removeNode does not change a
    // list the script already holds.
    return objectList(d->nodes);
}

QObjectList OxScriptedRenderer::getLightsToRender() const
{
    return objectList(d->lights);
}

void OxScriptedRenderer::renderBackDrop(OxBackdrop* backdrop, int width, int height)
{
    // Needs an open pass's settings and a backdrop with an image. The script's BackDrop global can
    // be null, so that case is let through without effect.
    if (d->renderSettings && backdrop && backdrop->hasImage())
        backdrop->render(*d->renderSettings, width, height);
}

// A node with motion blur samples the shutter over its share of one time step.
void OxScriptedRenderer::renderNode(OxNode* node)
{
    if (!d->renderSettings || !node)
        return;
    // With a time step of 160 and a blur of 50 percent the offset is 160 * 50 / 100 = 80. It is
    // set before the node renders, and worked out again for each node because the step and the
    // options may change between calls.
    const OxRenderOptions* options = d->renderSettings->getRenderOptions();
    if (options && options->getMotionBlur() && oxScene)
        options->setMotionBlurOffset(float(double(oxScene->getTimeStep()) * double(options->getMotionBlurPct()) / 100.0));
    // The record names the node before its render starts, as the shadow pass loop also does.
    d->currentNode = node;
    node->render(*d->renderSettings);
}

void OxScriptedRenderer::createLight(OxLight* light, const QString& shadowMap)
{
    // The map is meant to be a path such as doDefaultShadowPass returns, which is empty for a
    // light that has no shadow map.
    if (d->renderSettings && light)
        light->create(*d->renderSettings, shadowMap);
}

void OxScriptedRenderer::cameraProject(OxCamera* camera, int width, int height)
{
    // Belongs between riBegin and riWorldBegin: riBegin makes the settings it needs, and RenderMan
    // fixes the camera at the start of the world.
    if (d->renderSettings && camera)
        camera->setProjection(*d->renderSettings, float(width), float(height));
}
// The script-callable RenderMan calls.

namespace {

// Latin-1 text valid for one call.
QByteArray ascii(const QString& text)
{
    // Characters outside Latin-1 are lost, which is why paths go through fileName instead.
    return text.toLatin1();
}

// File names in the local 8-bit encoding, so non-ASCII paths survive.
QByteArray fileName(const QString& path)
{
    return QFile::encodeName(path);
}

// The pointer is into the byte array and lives no longer than it. In arg(ascii(name)) the
// temporary lasts to the end of the full expression, which covers the library call; a pointer kept
// in a variable past that statement would dangle. The cast is there because the library takes
// char* even for input.
char* arg(const QByteArray& bytes)
{
    return const_cast<char*>(bytes.constData());
}

// The addresses a script may pass as pointer values: the callbacks it is
// given as numbers and the renderer itself. Any other number would become a
// called or dereferenced pointer.
bool isKnownPointer(const void* pointer, const void* renderer)
{
    // The renderer's own address is accepted so that a script can hand it to a callback as its
    // user data.
    return pointer == renderer || pointer == reinterpret_cast<const void*>(&OxScriptedRenderer::stopperFunction) ||
           pointer == reinterpret_cast<const void*>(&OxScriptedRenderer::bucketFunction) ||
           pointer == reinterpret_cast<const void*>(&OxScriptedRenderer::renderProgressCallback);
}

// A script's token/value pairs as a parameter list; false when the call is
// to be dropped: the two arrays differ in length, or a pointer value is no
// address the script was given (then with a warning).
bool loadParams(OxTokenBuffer& buffer, const QStringList& tokens, const QVariantList& params, const void* renderer)
{
    // Three tokens with two values drop the call without a warning; going on would read past the
    // shorter list.
    if (tokens.count() != params.count())
        return false;
    // All pairs are checked before any is loaded, so a refused list leaves the buffer untouched.
    for (int i = 0; i < tokens.count(); ++i) {
        if (OxTokenBuffer::isPointerToken(tokens[i]) && !isKnownPointer(OxTokenBuffer::pointerValue(params[i]), renderer)) {
            oxApp->warning(
                QStringLiteral("Render script passed an unknown address as \"%1\"; the call was skipped.").arg(tokens[i]));
            return false;
        }
    }
    buffer.loadTokenBuffer(tokens, params);
    return true;
}

// Gives the three floats RenderMan colours use, from 0 to 1: red 255, green 128, blue 0 becomes
// 1.0, about 0.502 and 0.0. Alpha is dropped.
void colorOf(const QColor& color, float rgb[3])
{
    rgb[0] = float(color.redF());
    rgb[1] = float(color.greenF());
    rgb[2] = float(color.blueF());
}

void matrixOf(const OxMatrix4& transform, float matrix[4][4])
{
    // The 16 floats are copied in the order they are stored, without transposing, so OxMatrix4 and
    // the library must agree on the layout.
    std::memcpy(matrix, transform.getValue(), sizeof(float) * 16);
}

} // namespace

// Calls with a parameter list: name, then the pair count and the two arrays.
#define OX_NAMED_PARAM_CALL(slot, call)                                                                                          \
    void OxScriptedRenderer::slot(const QString& name, const QStringList& tokens, const QVariantList& params)                    \
    {                                                                                                                            \
        OxTokenBuffer buffer;                                                                                                    \
        if (loadParams(buffer, tokens, params, this))                                                                            \
            call(arg(ascii(name)), buffer.count(), buffer.tokens(), buffer.params());                                            \
    }

// Each line below defines a complete slot. These slots return nothing, so a script learns of a
// dropped call only through the warning loadParams gives for an unknown address.
OX_NAMED_PARAM_CALL(riAttribute, DiAttributeV)
OX_NAMED_PARAM_CALL(riImager, DiImagerV)
OX_NAMED_PARAM_CALL(riAtmosphere, DiAtmosphereV)
// The library's own calls: a script's shader never runs the pre-process scripts.
OX_NAMED_PARAM_CALL(riDisplacement, Ox3DelightDll::DiDisplacementV)
OX_NAMED_PARAM_CALL(riExterior, DiExteriorV)
OX_NAMED_PARAM_CALL(riInterior, DiInteriorV)
OX_NAMED_PARAM_CALL(riSurface, Ox3DelightDll::DiSurfaceV)
OX_NAMED_PARAM_CALL(riOption, DiOptionV)
OX_NAMED_PARAM_CALL(riProjection, DiProjectionV)
#undef OX_NAMED_PARAM_CALL

int OxScriptedRenderer::addLightHandle(void* handle)
{
    DiIlluminate(handle, 1);
    // A light the library refused takes no number, so the numbers of the other lights stay without
    // gaps.
    if (!handle)
        return -1;
    // The count before adding is the new light's index: the first light after riBegin gets 0, the
    // second 1.
    const int number = d->lightHandles.getNum();
    d->lightHandles.add(handle);
    return number;
}

// Returns the number riIlluminate expects, or -1 when the parameters were dropped or no light was
// made. It calls the base class directly, because the renderer's own DiLightSourceV would run the
// light pre-process script, and a light made inside that script would start it again.
int OxScriptedRenderer::riLightSource(const QString& name, const QStringList& tokens, const QVariantList& params)
{
    OxTokenBuffer buffer;
    if (!loadParams(buffer, tokens, params, this))
        return -1;
    return addLightHandle(Ox3DelightDll::DiLightSourceV(arg(ascii(name)), buffer.count(), buffer.tokens(), buffer.params()));
}

// Shares its numbering with riLightSource: a light source followed by an area light get 0 and 1.
int OxScriptedRenderer::riAreaLightSource(const QString& name, const QStringList& tokens, const QVariantList& params)
{
    OxTokenBuffer buffer;
    if (!loadParams(buffer, tokens, params, this))
        return -1;
    return addLightHandle(Ox3DelightDll::DiAreaLightSourceV(arg(ascii(name)), buffer.count(), buffer.tokens(), buffer.params()));
}

void OxScriptedRenderer::riMakeCubeFaceEnvironment(const QString& px, const QString& nx, const QString& py, const QString& ny,
                                                   const QString& pz, const QString& nz, const QString& texture, float fov,
                                                   int filterType, float sWidth, float tWidth, const QStringList& tokens,
                                                   const QVariantList& params)
{
    OxTokenBuffer buffer;
    if (!loadParams(buffer, tokens, params, this))
        return;
    // The faces go in pairs, positive before negative, for x, y and z; swapping two names would
    // still run but put the pictures on the wrong sides. All the encoded names are temporaries
    // that live until this one call returns.
    DiMakeCubeFaceEnvironmentV(arg(fileName(px)), arg(fileName(nx)), arg(fileName(py)), arg(fileName(ny)), arg(fileName(pz)),
                               arg(fileName(nz)), arg(fileName(texture)), fov, getPixelFilterFunction(filterType), sWidth, tWidth,
                               buffer.count(), buffer.tokens(), buffer.params());
}

void OxScriptedRenderer::riMakeLatLongEnvironment(const QString& picture, const QString& texture, int filterType, float sWidth,
                                                  float tWidth, const QStringList& tokens, const QVariantList& params)
{
    // The buffer owns the arrays handed to the library, so it has to outlive the call; as a local
    // it does, and it is released on return.
    OxTokenBuffer buffer;
    if (loadParams(buffer, tokens, params, this))
        DiMakeLatLongEnvironmentV(arg(fileName(picture)), arg(fileName(texture)), getPixelFilterFunction(filterType), sWidth,
                                  tWidth, buffer.count(), buffer.tokens(), buffer.params());
}

void OxScriptedRenderer::riMakeShadow(const QString& picture, const QString& texture, const QStringList& tokens,
                                      const QVariantList& params)
{
    // Turns a depth picture into a shadow map file; both names are paths and use the local
    // encoding.
    OxTokenBuffer buffer;
    if (loadParams(buffer, tokens, params, this))
        DiMakeShadowV(arg(fileName(picture)), arg(fileName(texture)), buffer.count(), buffer.tokens(), buffer.params());
}

void OxScriptedRenderer::riMakeTexture(const QString& picture, const QString& texture, const QString& sWrap, const QString& tWrap,
                                       int filterType, float sWidth, float tWidth, const QStringList& tokens,
                                       const QVariantList& params)
{
    // The wrap modes are RenderMan words such as "periodic" and go as Latin-1, unlike the two
    // paths. The filter number is turned into a function by the same lookup riPixelFilter uses.
    OxTokenBuffer buffer;
    if (loadParams(buffer, tokens, params, this))
        DiMakeTextureV(arg(fileName(picture)), arg(fileName(texture)), arg(ascii(sWrap)), arg(ascii(tWrap)),
                       getPixelFilterFunction(filterType), sWidth, tWidth, buffer.count(), buffer.tokens(), buffer.params());
}

void OxScriptedRenderer::riMakeBump(const QString& picture, const QString& texture, const QString& sWrap, const QString& tWrap,
                                    int filterType, float sWidth, float tWidth, const QStringList& tokens,
                                    const QVariantList& params)
{
    // Takes the same arguments in the same order as riMakeTexture, but makes a bump map.
    OxTokenBuffer buffer;
    if (loadParams(buffer, tokens, params, this))
        DiMakeBumpV(arg(fileName(picture)), arg(fileName(texture)), arg(ascii(sWrap)), arg(ascii(tWrap)),
                    getPixelFilterFunction(filterType), sWidth, tWidth, buffer.count(), buffer.tokens(), buffer.params());
}

void OxScriptedRenderer::riDisplay(const QString& name, const QString& type, const QString& mode, const QStringList& tokens,
                                   const QVariantList& params)
{
    // The name is encoded as a path because a file display writes to it. A script that passes a
    // bucket or progress callback here may use only the addresses isKnownPointer accepts.
    OxTokenBuffer buffer;
    if (loadParams(buffer, tokens, params, this))
        DiDisplayV(arg(fileName(name)), arg(ascii(type)), arg(ascii(mode)), buffer.count(), buffer.tokens(), buffer.params());
}

void OxScriptedRenderer::riHider(const QString& type, const QStringList& tokens, const QVariantList& params)
{
    // The hider is a RenderMan option, so a script sets it before riWorldBegin.
    OxTokenBuffer buffer;
    if (loadParams(buffer, tokens, params, this))
        DiHiderV(arg(ascii(type)), buffer.count(), buffer.tokens(), buffer.params());
}

// Opens a pass: fresh light handles and render settings, then the context
// with the stopper that lets a cancel end the render.
void OxScriptedRenderer::riBegin(const QString& ribPath)
{
    // Light numbers from the last pass end here: if it had three lights, riIlluminate(2, true)
    // does nothing until this pass has made three of its own.
    d->lightHandles.setNum(0);
    // The old settings are destroyed by this assignment, so nothing may keep a pointer to them
    // across riBegin.
    d->renderSettings = std::make_unique<OxRenderSettings>(this, oxApp->getRenderMgr()->getRenderOptions());
    d->renderSettings->setShadowPass(false);
    const QByteArray path = fileName(ribPath);
    // The path is held in a variable so that the pointer stays valid for the call. An empty path
    // goes as null, which selects rendering in place of writing a RIB file.
    DiBegin(ribPath.isEmpty() ? nullptr : arg(path));
    // Has to follow DiBegin, since an option applies to the context that is open.
    setStopperOption();
}

// Renders and closes the pass, with a cancellable progress over the picture.
void OxScriptedRenderer::riEndWorld(const QString& message)
{
    OxRenderHandler* handler = d->handler;
    // Without a handler there is no picture size to measure progress by, so the pass is rendered
    // without a progress of its own.
    if (handler) {
        const QSize size = handler->getSize();
        // One step per pixel: 640 by 480 gives 307200. The same total goes to setProgressTotal and
        // startProgress, so both count towards the same end.
        const int total = size.width() * size.height();
        setProgressTotal(total);
        oxApp->startProgress(message, total, true, true);
    }
    waitForRender(handler);
    // Matches the condition of the start above, so only a progress begun here is finished.
    if (handler)
        oxApp->finishProgress();
}

void OxScriptedRenderer::riPixelFilter(int filterType, float xWidth, float yWidth)
{
    DiPixelFilter(getPixelFilterFunction(filterType), xWidth, yWidth);
}

QString OxScriptedRenderer::riDeclare(const QString& name, const QString& declaration)
{
    // The library's result is not passed on; the script gets an empty string whatever was
    // declared.
    DiDeclare(arg(ascii(name)), arg(ascii(declaration)));
    return QString();
}

void OxScriptedRenderer::riIlluminate(int light, bool on)
{
    // The range check also takes the -1 of a failed riLightSource, so a script may pass that
    // result on without testing it.
    if (light >= 0 && light < d->lightHandles.getNum())
        DiIlluminate(d->lightHandles[light], on ? 1 : 0);
}

int OxScriptedRenderer::getNumIlluminateHandels() const
{
    // Counts the lights made since the last riBegin; with a count of 3 the valid numbers are 0 to
    // 2.
    return d->lightHandles.getNum();
}

void OxScriptedRenderer::riColor(const QColor& color)
{
    float rgb[3];
    colorOf(color, rgb);
    DiColor(rgb);
}

void OxScriptedRenderer::riOpacity(const QColor& opacity)
{
    // Opacity has a value per channel in RenderMan, so it goes through the same conversion as a
    // colour: white is opaque, black fully transparent.
    float rgb[3];
    colorOf(opacity, rgb);
    DiOpacity(rgb);
}

// Combines the matrix with the current transform, where riTransform replaces it.
void OxScriptedRenderer::riConcatTransform(const OxMatrix4& transform)
{
    float matrix[4][4];
    matrixOf(transform, matrix);
    DiConcatTransform(matrix);
}

void OxScriptedRenderer::riTransform(const OxMatrix4& transform)
{
    float matrix[4][4];
    matrixOf(transform, matrix);
    DiTransform(matrix);
}

// From here on RenderMan takes no more options, so format, display, samples, hider and crop window
// have to be set between riBegin and this call. riEndWorld completes the pass.
void OxScriptedRenderer::riWorldBegin()
{
    DiWorldBegin();
}
// Saves the attributes and the transform until the matching riAttributeEnd. Colour, shaders and
// lights switched in between do not reach later nodes.
void OxScriptedRenderer::riAttributeBegin()
{
    DiAttributeBegin();
}
void OxScriptedRenderer::riAttributeEnd()
{
    DiAttributeEnd();
}
// Saves the transform alone; a colour or shader set before riTransformEnd stays in force after it.
void OxScriptedRenderer::riTransformBegin()
{
    DiTransformBegin();
}
void OxScriptedRenderer::riTransformEnd()
{
    DiTransformEnd();
}
void OxScriptedRenderer::riScreenWindow(float left, float right, float bottom, float top)
{
    DiScreenWindow(left, right, bottom, top);
}
void OxScriptedRenderer::riDetailRange(float minVisible, float lowerTransition, float upperTransition, float maxVisible)
{
    DiDetailRange(minVisible, lowerTransition, upperTransition, maxVisible);
}
void OxScriptedRenderer::riGeometricApproximation(const QString& type, float value)
{
    DiGeometricApproximation(arg(ascii(type)), value);
}
// RenderMan booleans are numbers, so true is passed as 1 and false as 0.
void OxScriptedRenderer::riMatte(bool on)
{
    DiMatte(on ? 1 : 0);
}
void OxScriptedRenderer::riOrientation(const QString& orientation)
{
    DiOrientation(arg(ascii(orientation)));
}
void OxScriptedRenderer::riReverseOrientation()
{
    DiReverseOrientation();
}
void OxScriptedRenderer::riShadingInterpolation(const QString& type)
{
    DiShadingInterpolation(arg(ascii(type)));
}
// The size is an area in pixels: 0.25 asks for about four shading samples per pixel, so smaller is
// finer and slower.
void OxScriptedRenderer::riShadingRate(float size)
{
    DiShadingRate(size);
}
void OxScriptedRenderer::riSides(int sides)
{
    DiSides(sides);
}
// Names the current coordinate system; riCoordSysTransform later makes the named one current
// again.
void OxScriptedRenderer::riCoordinateSystem(const QString& space)
{
    DiCoordinateSystem(arg(ascii(space)));
}
void OxScriptedRenderer::riCoordSysTransform(const QString& space)
{
    DiCoordSysTransform(arg(ascii(space)));
}
void OxScriptedRenderer::riIdentity()
{
    DiIdentity();
}
// Adds a perspective to the current transform, whereas riProjection chooses the camera's
// projection.
void OxScriptedRenderer::riPerspective(float fov)
{
    DiPerspective(fov);
}
// The angle is in degrees and the other three values are the axis.
void OxScriptedRenderer::riRotate(float angle, float dx, float dy, float dz)
{
    DiRotate(angle, dx, dy, dz);
}
void OxScriptedRenderer::riScale(float sx, float sy, float sz)
{
    DiScale(sx, sy, sz);
}
void OxScriptedRenderer::riSkew(float angle, float dx1, float dy1, float dz1, float dx2, float dy2, float dz2)
{
    DiSkew(angle, dx1, dy1, dz1, dx2, dy2, dz2);
}
void OxScriptedRenderer::riTranslate(float dx, float dy, float dz)
{
    DiTranslate(dx, dy, dz);
}
void OxScriptedRenderer::riClipping(float hither, float yon)
{
    DiClipping(hither, yon);
}
// Fractions of the picture, not pixels: 0.25 to 0.5 across 1024 pixels covers about pixels 256 to
// 512. Both x values come before the y values.
void OxScriptedRenderer::riCropWindow(float xMin, float xMax, float yMin, float yMax)
{
    DiCropWindow(xMin, xMax, yMin, yMax);
}

// The handler's crop window, when it uses one.
void OxScriptedRenderer::setCropWindow(OxRenderHandler* handler)
{
    if (!handler || !handler->getUseCropWindow())
        return;
    // When cropFractions gives no value the call is left out, and the crop window in force stays
    // as it is.
    if (const std::optional<CropFractions> crop = cropFractions(*handler))
        DiCropWindow(crop->xMin, crop->xMax, crop->yMin, crop->yMax);
}

void OxScriptedRenderer::riDepthOfField(float fStop, float focalLength, float focalDistance)
{
    DiDepthOfField(fStop, focalLength, focalDistance);
}
// Gain is applied before gamma: 0.25 with a gain of 1 and a gamma of 2 becomes 0.5.
void OxScriptedRenderer::riExposure(float gain, float gamma)
{
    DiExposure(gain, gamma);
}
void OxScriptedRenderer::riFormat(int xResolution, int yResolution, float aspect)
{
    // The aspect is that of one pixel, not of the picture; 1.0 means square pixels.
    DiFormat(xResolution, yResolution, aspect);
}
void OxScriptedRenderer::riFrameAspectRatio(float aspect)
{
    DiFrameAspectRatio(aspect);
}
// Samples are given per direction, so 4 and 4 make 16 for each pixel.
void OxScriptedRenderer::riPixelSamples(float xSamples, float ySamples)
{
    DiPixelSamples(xSamples, ySamples);
}
void OxScriptedRenderer::riPixelVariance(float variance)
{
    DiPixelVariance(variance);
}
// With one = 255, a value of 0.5 becomes 127.5, is dithered by up to the amplitude, rounded, and
// clamped to qMin and qMax. A one of 0 keeps floating-point output.
void OxScriptedRenderer::riQuantize(const QString& type, int one, int qMin, int qMax, float amplitude)
{
    DiQuantize(arg(ascii(type)), one, qMin, qMax, amplitude);
}
void OxScriptedRenderer::riRelativeDetail(float relativeDetail)
{
    DiRelativeDetail(relativeDetail);
}
// Equal open and close times give no motion blur.
void OxScriptedRenderer::riShutter(float open, float close)
{
    DiShutter(open, close);
}
