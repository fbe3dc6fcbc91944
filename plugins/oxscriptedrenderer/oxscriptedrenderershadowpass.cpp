// The scripted renderer's default shadow-map passes: each renders the
// render's nodes from one light into a deep shadow map, in a context of its
// own, while a second display steps the progress.
#include "oxscriptedrenderer.h"

#include "oxapp.h"
#include "oxfileio.h"
#include "oxlight.h"
#include "oxnode.h"
#include "oxrenderoptions.h"
#include "oxrendersettings.h"
#include "oxscriptedrendererprivate.h"
#include "oxscriptrenderoptions.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace {

constexpr int kMapSize = 1024;

bool needsShadowMap(const OxLight* light)
{
    return light->isOn() && light->getShadowType() == OxLight::ShadowMap;
}

// The light's name as one part of a file name: a name holding "/", "\" or
// ".." must not put its map outside the folder.
QString mapFileName(const OxLight* light)
{
    return OxFileIO::sanitizedPathPart(light->getName()) + QStringLiteral(".shd");
}

// The map a pass with reuse made earlier in `dir`; empty when there is none.
QString reusedMap(const QString& dir, const QString& fileName)
{
    const QString folder = QDir(dir).absolutePath();
    const QString inFolder = OxFileIO::getFilePath(folder) + QLatin1Char('/') + QFileInfo(folder).fileName() + QLatin1Char('/');
    return QDir(folder).entryList(QDir::Files).contains(fileName) ? inFolder + fileName : QString();
}

// The settings of a complete pass: a shadow pass on opaque black.
std::unique_ptr<OxRenderSettings> shadowSettings(OxRenderer* renderer, const OxRenderOptions* options)
{
    auto settings = std::make_unique<OxRenderSettings>(renderer, options);
    settings->setShadowPass(true);
    settings->setBackgroundColor(QColor(0, 0, 0, 255));
    return settings;
}

} // namespace

QString OxScriptedRenderer::beginShadowPass(const OxRenderOptions& options, OxLight* light, const QString& dir, bool reuse,
                                            bool& opened)
{
    opened = false;
    if (pollCancel() || !light || !needsShadowMap(light))
        return QString();
    const QString fileName = mapFileName(light);
    if (reuse) {
        const QString made = reusedMap(dir, fileName);
        if (!made.isEmpty())
            return made;
    }
    oxApp->startProgress(QStringLiteral("Creating shadow map for \"%1\"").arg(light->getName()), kMapSize * kMapSize, true, true);
    const QString map = reuse ? dir + QLatin1Char('/') + fileName : oxApp->getTempFilename() + QLatin1Char('_') + fileName;

    DiBegin(nullptr);
    const QByteArray searchPath = getDefaultShaderSearchPath().toLocal8Bit();
    const char* searchPathValue = searchPath.constData();
    DiOption(oxDiToken("searchpath"), "string shader", &searchPathValue, nullptr);
    setStopperOption();
    DiShadingRate(options.getShadingRate());
    DiPixelSamples(options.getXPixelSamples(), options.getYPixelSamples());
    DiSides(2);
    const QByteArray mapPath = QFile::encodeName(map);
    const QByteArray dsmPath = (oxApp->getHomePath() + QStringLiteral("/displays/dsm.dpy")).toLocal8Bit();
    DiDisplay(const_cast<char*>(mapPath.constData()), const_cast<char*>(dsmPath.constData()), oxDiToken("rgba"), nullptr);
    // Without user data the buckets only step the progress.
    declareBucketDisplay("+Nuvora", nullptr);
    DiFormat(kMapSize, kMapSize, 1.0f);
    opened = true;
    return map;
}

void OxScriptedRenderer::renderShadowPass(const OxRenderSettings& settings, OxCamera* camera, OxLight* light)
{
    if (light)
        light->setShadowTransform(settings, camera);
    DiWorldBegin();
    for (OxNode* node : d->nodes) {
        d->currentNode = node;
        node->render(settings);
    }
    d->currentNode = nullptr;
    waitForRender(nullptr);
    if (oxApp->progressIsActive())
        oxApp->finishProgress();
}

QStringList OxScriptedRenderer::doDefaultShadowPass(OxScriptRenderOptions* options, OxCamera* camera, const QString& dir,
                                                    bool reuse)
{
    QStringList maps;
    if (!options)
        return maps;
    const auto settings = shadowSettings(this, options->getOptions());
    for (OxLight* light : d->lights) {
        if (pollCancel())
            break;
        bool opened = false;
        maps << beginShadowPass(*options->getOptions(), light, dir, reuse, opened);
        if (opened)
            renderShadowPass(*settings, camera, light);
    }
    return maps;
}

QString OxScriptedRenderer::doDefaultShadowPass(OxScriptRenderOptions* options, OxCamera* camera, OxLight* light,
                                                const QString& dir, bool reuse)
{
    if (!options)
        return QString();
    bool opened = false;
    const QString map = beginShadowPass(*options->getOptions(), light, dir, reuse, opened);
    if (opened)
        renderShadowPass(*shadowSettings(this, options->getOptions()), camera, light);
    return map;
}

QString OxScriptedRenderer::doDefaultShadowPassPrep(OxScriptRenderOptions* options, OxCamera* camera, OxLight* light,
                                                    const QString& dir, bool reuse)
{
    Q_UNUSED(camera);
    if (!options)
        return QString();
    bool opened = false;
    const QString map = beginShadowPass(*options->getOptions(), light, dir, reuse, opened);
    d->shadowPassPrepared = opened;
    return map;
}

// The rendering half renders with plain settings: the script's own calls
// between the halves decide what the pass is.
void OxScriptedRenderer::doDefaultShadowPassEnd(OxScriptRenderOptions* options, OxCamera* camera, OxLight* light)
{
    if (!d->shadowPassPrepared)
        return;
    d->shadowPassPrepared = false;
    // The open context is closed whatever the arguments.
    const OxRenderSettings settings(this, options ? options->getOptions() : nullptr);
    renderShadowPass(settings, camera, light);
}
