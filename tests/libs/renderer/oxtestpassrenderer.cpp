/*
 * Renders a frame in one go on the calling thread's behalf and hands the finished buckets to a
 * render handler. customRender() first writes a shadow map for each light that wants one, then
 * calls renderFrame(), whose callbacks issue the camera before the world block and the lights and
 * nodes inside it. The display driver passes its buckets to collectPassBucket(), which stores them
 * in a list shared by the whole file until the frame is closed. Because of that list, only one
 * frame may be rendered at a time. renderTextureSpace() uses the same frame code with another
 * projection and without shadow maps.
 */
#include "oxtestpassrenderer.h"

#include "oxapp.h"
#include "oxcamera.h"
#include "oxlight.h"
#include "oxrenderdata.h"
#include "oxrenderhandler.h"
#include "oxrenderoptions.h"
#include "oxrendersettings.h"
#include "oxscene.h"
#include "oxtextureconvertorsettings.h"

#include <QFile>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// Buckets arrive on the renderer's threads; they are handed on after the frame.
std::mutex passBucketMutex;
// Guarded by passBucketMutex while a frame is being rendered. renderFrame() empties it at the
// start of the next frame, not at the end of its own.
std::vector<OxRenderData> passBuckets;

// The pixels are copied, so the bucket no longer depends on the driver's buffer. The copy works on
// a local object and the lock covers only the append, which keeps threads from waiting on each
// other's copying. rgba must hold as many bytes as getDataSize() gives for a w by h bucket.
bool collectPassBucket(int x, int y, int w, int h, const unsigned char* rgba, void*)
{
    OxRenderData data(x, y, w, h);
    std::memcpy(data.getData(), rgba, size_t(data.getDataSize()));
    std::lock_guard<std::mutex> lock(passBucketMutex);
    passBuckets.push_back(std::move(data));
    return true;
}

QByteArray driverPath(const char* name)
{
    return (oxApp->getHomePath() + QStringLiteral("/displays/") + QLatin1String(name)).toUtf8();
}

} // namespace

bool OxTestPassRenderer::render(OxRenderHandler* handler, OxCamera* camera, const OxRenderOptions& options)
{
    // customRender() takes its lists by non-const reference, so they need to be named variables
    // here.
    QList<OxLight*> lights = oxScene->getLightList();
    QList<OxNode*> nodes = oxScene->getNodeList();
    return customRender(handler, camera, lights, nodes, options);
}

void OxTestPassRenderer::setSampling(const OxRenderOptions& options)
{
    // A box filter one pixel wide averages a pixel's own samples only, so no colour spreads in
    // from its neighbours.
    DiPixelFilter(DiBoxFilter, 1.0f, 1.0f);
    DiPixelSamples(options.getXPixelSamples(), options.getYPixelSamples());
}

void OxTestPassRenderer::renderShadowMaps(OxCamera* camera, const QList<OxLight*>& lights, const QList<OxNode*>& nodes,
                                          const OxRenderOptions& options)
{
    OxRenderSettings settings(this, &options);
    settings.setShadowPass(true);
    const QByteArray dsm = driverPath("dsm.dpy");
    // The list runs parallel to lights: entry i belongs to light i. A light without a map still
    // gets an empty entry, or the maps after it would go to the wrong lights in customRender().
    m_shadowMaps.clear();
    for (OxLight* light : lights) {
        if (!light->isOn() || light->getShadowType() != OxLight::ShadowMap) {
            m_shadowMaps.append(QString());
            continue;
        }
        // The light's name is what tells the files of one render apart, so lights with shadow maps
        // need different names.
        const QString file = oxApp->getTempFilename() + QStringLiteral("_") + light->getName() + QStringLiteral(".shd");
        m_shadowMaps.append(file);
        const QByteArray fileName = file.toUtf8();
        DiBegin(nullptr);
        setSampling(options);
        // Shadow maps always take both sides of a surface, whatever the options say for the image
        // itself.
        DiSides(2);
        DiDisplay(const_cast<char*>(fileName.constData()), const_cast<char*>(dsm.constData()), DI_RGBA, nullptr);
        DiFormat(256, 256, 1.0f);
        // The light's view takes the place of the camera here and so has to be set before the
        // world block opens.
        light->setShadowTransform(settings, camera);
        DiWorldBegin();
        for (OxNode* node : nodes)
            node->render(settings);
        DiWorldEnd();
        DiEnd();
    }
}

void OxTestPassRenderer::renderFrame(OxRenderHandler* handler, const OxRenderOptions& options, const std::function<void()>& view,
                                     const std::function<void()>& world)
{
    const QByteArray bitmap = driverPath("bitmap.dpy");
    passBuckets.clear();
    DiBegin(nullptr);
    setSampling(options);
    DiSides(options.getDoubleSided() ? 2 : 1);
    const QColor back = handler->getBackColor();
    float background[3] = {float(back.redF()), float(back.greenF()), float(back.blueF())};
    DiImager(oxDiToken("background"), "color bgcolor", background, nullptr);
    // The parameter list takes the address of a value, so the function pointer is put in a
    // variable first.
    auto function = &collectPassBucket;
    DiDisplay(oxDiToken("Nuvora"), const_cast<char*>(bitmap.constData()), DI_RGBA, "function", &function, nullptr);
    view();
    DiWorldBegin();
    world();
    DiWorldEnd();
    DiEnd();

    // The handler is called only after DiEnd(), from the thread that called renderFrame(), so it
    // needs no locking of its own for these buckets.
    handler->beginRender();
    handler->beginFrame(0);
    for (const OxRenderData& data : passBuckets)
        handler->passData(data);
    handler->finishFrame();
    handler->finishRender();
}

bool OxTestPassRenderer::customRender(OxRenderHandler* handler, OxCamera* camera, QList<OxLight*>& lights, QList<OxNode*>& nodes,
                                      const OxRenderOptions& options)
{
    if (!handler || !camera)
        return false;
    m_rendering = true;
    // The maps must be finished before the frame starts, as the lights in it are created with
    // their file names.
    renderShadowMaps(camera, lights, nodes, options);
    OxRenderSettings settings(this, &options);
    settings.setBackgroundColor(handler->getBackColor());
    const QSize size = handler->getSize();
    renderFrame(
        handler, options, [&] { camera->setProjection(settings, size.width(), size.height()); },
        [&] {
            camera->setRenderGlobals(settings);
            // Only an empty list brings in the headlight; a list of lights that are all switched
            // off does not.
            if (lights.isEmpty())
                camera->getHeadlight()->create(settings, QString());
            for (int i = 0; i < lights.size(); ++i)
                lights[i]->create(settings, m_shadowMaps.value(i));
            for (OxNode* node : nodes)
                node->render(settings);
        });
    // The files go but the names stay in m_shadowMaps, so lastShadowMaps() can still tell which
    // lights had one.
    for (const QString& file : m_shadowMaps)
        if (!file.isEmpty())
            QFile::remove(file);
    m_rendering = false;
    return true;
}

bool OxTestPassRenderer::renderTextureSpace(OxRenderHandler* handler, OxCamera* camera, const QList<OxLight*>& lights,
                                            const QList<OxNode*>& roots)
{
    // Default options are used for conversion and sampling alike. Neither m_rendering nor
    // m_shadowMaps is touched, and the handler must not be null, as its size is read without a
    // check.
    const OxTextureConvertorOptions convertorOptions;
    OxTextureConvertorSettings settings(this, convertorOptions);
    const OxRenderOptions options;
    const QSize size = handler->getSize();
    renderFrame(
        handler, options, [&] { camera->setTextureConvertProjection(settings, roots, size.width(), size.height()); },
        [&] {
            for (OxLight* light : lights)
                light->create(settings, QString());
            for (OxNode* root : roots)
                root->textureConvert(settings);
        });
    return true;
}
