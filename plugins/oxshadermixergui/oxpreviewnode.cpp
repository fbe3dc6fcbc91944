/*
 * Renders the preview image of a brick, brick set, brick material or compiled shader. A
 * set...Preview call picks the subject and clears the other kinds; renderPreview then compiles
 * what the subject needs and hands this node, its camera and the camera's headlight to the active
 * renderer, which comes back through render for the geometry. The panels share one material for
 * the whole process, recoloured before each panel, so the order of calls in render matters.
 * Waiting for a brick's compile runs the event loop, so other slots can run while renderPreview is
 * still on the stack.
 */
#include "oxpreviewnode.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbasiccamera.h"
#include "oxbrickmaterial.h"
#include "oxbrickset.h"
#include "oxbricksetcompilermgr.h"
#include "oxclassfactory.h"
#include "oxcolorproperty.h"
#include "oxfloatproperty.h"
#include "oximagerenderhandler.h"
#include "oxobject.h"
#include "oxpropertyparam.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"
#include "oxrendersettings.h"
#include "oxscene.h"
#include "oxshadercompilerprocess.h"
#include "oxshadermixerguikeys.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QUuid>
#include <memory>

using namespace OxShaderMixerGuiKeys;

namespace {

// The longest the event loop runs at a time while a compile is awaited.
const int kCompileSliceMs = 100;

// The matrix works on row vectors, with the translation in its fourth row: the ceiling's {0,
// 483.64743, 0, 1} lifts the square about 484 units. The visibility value is used for both diffuse
// and transmission rays.
struct PreviewPanel {
    QColor colour;
    float matrix[4][4];
    int visibility;
};

// The box around the sphere: floor, back, left, right, ceiling and front.
const PreviewPanel kPreviewPanels[] = {
    {QColor(127, 127, 127), {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, 1},
    {QColor(200, 0, 0), {{1, 0, 0, 0}, {0, 0, 1, 0}, {0, -1, 0, 0}, {-1.8381424f, 244.55043f, -248.65334f, 1}}, 1},
    {QColor(0, 0, 200), {{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {-245.52644f, 244.10754f, 0.9213104f, 1}}, 1},
    {QColor(200, 200, 0), {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, -1, 0}, {245.52383f, 244.82803f, 1.1704988f, 1}}, 0},
    {QColor(0, 200, 0), {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 483.64743f, 0, 1}}, 0},
    {QColor(200, 0, 200), {{1, 0, 0, 0}, {0, 0, 1, 0}, {0, -1, 0, 0}, {0, 245.76842f, 230.5354f, 1}}, 0},
};

// Turns the sphere's Z axis to point down and puts its centre 50 units above the floor, so a
// radius of 50 just touches it.
float kSphereMatrix[4][4] = {{1, 0, 0, 0}, {0, 0, 1, 0}, {0, -1, 0, 0}, {-50, 50, -50, 1}};

// The brick stays null when its class is not registered or makes something other than a shader
// brick; the material exists either way.
struct PreviewMaterial {
    OxBrickMaterial* material = nullptr;
    OxShaderBrick* brick = nullptr;
};

// The initialiser runs once and its result is kept, even one without a brick, so the brick class
// must be registered before the first call.
const PreviewMaterial& previewMaterial()
{
    static const PreviewMaterial shared = [] {
        PreviewMaterial made;
        made.material = new OxBrickMaterial;
        made.material->setUuid(QUuid(QStringLiteral("128353c1-ac51-46d7-a001-74ee9cb42673")));
        const OxClassFactory* factory = oxApp ? oxApp->findClassFactory(QStringLiteral("OxSimpleSurfaceBrick")) : nullptr;
        if (factory) {
            QObject* instance = factory->newInstance();
            made.brick = qobject_cast<OxShaderBrick*>(instance);
            if (made.brick)
                made.material->addBrick(made.brick);
            else
                delete instance;
        }
        return made;
    }();
    return shared;
}

// The preview brick's colour, which each panel sets before it renders; null without one.
OxColorProperty* previewColour()
{
    OxShaderBrick* brick = previewMaterial().brick;
    // A missing brick, a missing "c_in" parameter and one of another type all end as null here,
    // because qobject_cast passes null through.
    const auto* param = brick ? qobject_cast<OxPropertyParam*>(brick->findParameterByArg(QStringLiteral("c_in"))) : nullptr;
    return param ? qobject_cast<OxColorProperty*>(param->getParamProperty(0)) : nullptr;
}

// The square every panel is an instance of: 500 units in the XZ plane, facing +Y.
void* declarePreviewSquare(OxRenderer* renderer)
{
    // Corners, normals and st run in the same order: the corner at x -250, z 250 has st (0, 1).
    float points[] = {-250, 0, 250, 250, 0, 250, 250, 0, -250, -250, 0, -250};
    float normals[] = {0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0};
    float st[] = {0, 1, 1, 1, 1, 0, 0, 0};
    char p[] = "P";
    char n[] = "N";
    char stName[] = "st";
    char* tokens[] = {p, n, stName};
    void* values[] = {points, normals, st};
    void* square = renderer->DiObjectBegin();
    // Four vertices and three token/value pairs; the second number must match the length of both
    // arrays.
    renderer->DiPolygonV(4, 3, tokens, values);
    renderer->DiObjectEnd();
    return square;
}

} // namespace

// At most one of brick, set, material and shaderFile is set at a time. The three pointers are
// borrowed, so the subject must outlive its use here; only the camera is owned. The arg and
// filename matter only with a brick.
struct OxPreviewNode::Data {
    std::unique_ptr<OxCamera> camera{new OxBasicCamera(OxCamera::Perspective, false)};
    bool compiled = false;
    OxShaderBrick* brick = nullptr;
    QString arg;
    QString filename;
    OxBrickSet* set = nullptr;
    OxBrickMaterial* material = nullptr;
    QString shaderFile;
};

// The camera stands inside the box, turned 39.42 degrees and tilted 18.68 down, which points it at
// the sphere around (-50, 50, -50).
OxPreviewNode::OxPreviewNode() : d(new Data)
{
    d->camera->getXPosControl()->setValue(104.37f);
    d->camera->getYPosControl()->setValue(133.43f);
    d->camera->getZPosControl()->setValue(126.49f);
    d->camera->getXRotControl()->setValue(-18.68f);
    d->camera->getYRotControl()->setValue(39.42f);
    d->camera->getZRotControl()->setValue(0.0f);
    d->camera->setFocalDistance(102.5f);
    setObject(new OxObject);
}

// Defined here because QScopedPointer needs the complete Data type to delete it.
OxPreviewNode::~OxPreviewNode() = default;

OxBrickMaterial* OxPreviewNode::getPreviewMaterial()
{
    return previewMaterial().material;
}

OxShaderBrick* OxPreviewNode::getPreviewBrick()
{
    return previewMaterial().brick;
}

OxCamera* OxPreviewNode::getPreviewCamera() const
{
    return d->camera.get();
}

void OxPreviewNode::setBrickSetPreview(OxBrickSet* set)
{
    d->set = set;
    d->shaderFile.clear();
    d->brick = nullptr;
    d->material = nullptr;
}

void OxPreviewNode::setMaterialPreview(OxBrickMaterial* material)
{
    d->material = material;
    d->shaderFile.clear();
    d->brick = nullptr;
    d->set = nullptr;
}

// The filename is a base without extension; compileBrickPreview appends the active renderer's.
void OxPreviewNode::setBrickPreview(OxShaderBrick* brick, QString arg, QString filename)
{
    d->brick = brick;
    d->arg = arg;
    d->filename = filename;
    d->set = nullptr;
    d->material = nullptr;
    d->shaderFile.clear();
}

// An empty path leaves no subject, and renderPreview then returns false.
void OxPreviewNode::setShaderPreview(QString shaderFile)
{
    d->shaderFile = shaderFile;
    d->brick = nullptr;
    d->set = nullptr;
    d->material = nullptr;
}

// Takes effect at the next renderPreview; nothing is compiled here.
void OxPreviewNode::setArg(QString arg)
{
    d->arg = arg;
}

QString OxPreviewNode::getArg() const
{
    return d->arg;
}

OxShaderBrick* OxPreviewNode::getShaderBrick() const
{
    return d->brick;
}

// Reached from the event loop that compileBrickPreview runs, and ends its wait.
void OxPreviewNode::compileComplete()
{
    d->compiled = true;
}

void OxPreviewNode::compileBrickPreview(OxBrickSet* previewSet)
{
    OxRenderer* renderer = oxApp->getRenderMgr()->getActiveRenderer();
    // A filename "tmp/p" with the extension "ext" compiles to "tmp/p.ext".
    const QString shaderFile = d->filename + QLatin1Char('.') + renderer->getShaderExtension();
    auto* process = new OxShaderCompilerProcess(previewSet, d->brick, d->arg, shaderFile);
    connect(process, &OxShaderCompilerProcess::completed, this, &OxPreviewNode::compileComplete);
    // Becomes null if the process is deleted while events run, which ends the loop and makes the
    // delete below harmless.
    QPointer<OxShaderCompilerProcess> running(process);
    if (process->run()) {
        // A compile that never reports back must not hold the preview: the
        // wait ends when the process completes or goes away, or at the cap,
        // and the render takes whatever shader file there is.
        const int capMs =
            OxAppSettings(kBrickYardGroup).getIntValue(kPreviewCompileTimeout, kDefaultPreviewCompileTimeout) * 1000;
        QElapsedTimer waited;
        waited.start();
        while (!d->compiled && running && waited.elapsed() < capMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, kCompileSliceMs);
    }
    delete running.data();
}

bool OxPreviewNode::renderPreview(QString filename, int size)
{
    if (!d->brick && !d->set && !d->material && d->shaderFile.isEmpty())
        return false;
    OxBrickSetCompilerMgr* compiler = OxBrickSetCompilerMgr::getBrickSetCompilerMgr();
    OxBrickSet* previewSet = getPreviewMaterial()->getBrickSet(0);
    // Queued whatever the subject is, since the panels use this set's material.
    if (previewSet)
        compiler->queueBrickSet(previewSet);
    // Must be reset before the compile starts, or the completion of an earlier preview would end
    // the wait at once.
    d->compiled = false;
    OxRenderer* renderer = oxApp && oxApp->getRenderMgr() ? oxApp->getRenderMgr()->getActiveRenderer() : nullptr;
    if (!renderer)
        return false;
    if (d->brick) {
        compileBrickPreview(previewSet);
    } else if (d->set) {
        compiler->queueBrickSet(d->set);
        compiler->forceCompileFinish();
    } else if (d->material) {
        // Each set is finished before the next is queued, and all of them before the render
        // starts.
        for (int i = 0; i < d->material->getNumBrickSets(); ++i) {
            compiler->queueBrickSet(d->material->getBrickSet(i));
            compiler->forceCompileFinish();
        }
    }
    OxImageRenderHandler handler(QSize(size, size), oxScene ? oxScene->getTime() : 0, filename);
    // A copy, so this render works on options separate from the render manager's.
    OxRenderOptions options = *oxApp->getRenderMgr()->getRenderOptions();
    QList<OxLight*> lights{d->camera->getHeadlight()};
    QList<OxNode*> nodes{this};
    return renderer->customRender(&handler, d->camera.get(), lights, nodes, options);
}

// Gives the sphere its shader, so it must be called inside the sphere's attribute block.
void OxPreviewNode::setPreviewShader(const OxRenderSettings& settings)
{
    if (d->brick) {
        if (OxBrickSet* previewSet = getPreviewMaterial()->getBrickSet(0))
            previewSet->setShader(settings, d->brick, d->filename);
    } else if (d->material) {
        d->material->setRender(settings);
    } else if (d->set) {
        d->set->setShader(settings, nullptr, d->set->getShaderFile());
    } else if (!d->shaderFile.isEmpty()) {
        // The byte array has to live until the call returns, because token.data() points into it.
        QByteArray token = OxBrickSet::shaderNameOf(d->shaderFile).toUtf8();
        settings.getRenderer()->DiSurfaceV(token.data(), 0, nullptr, nullptr);
    }
}

void OxPreviewNode::render(const OxRenderSettings& settings)
{
    OxColorProperty* colour = previewColour();
    OxRenderer* renderer = settings.getRenderer();
    // Without the colour property nothing is drawn, not even the sphere.
    if (!colour || !renderer)
        return;
    OxBrickMaterial* material = getPreviewMaterial();
    // Declared once and instanced for each panel, with only the transform and shader differing.
    void* square = declarePreviewSquare(renderer);
    char visibility[] = "visibility";
    char diffuse[] = "integer diffuse";
    char transmission[] = "integer transmission";
    for (const PreviewPanel& panel : kPreviewPanels) {
        // Set before setRender, so the shader is emitted with this panel's colour.
        colour->setColorValue(panel.colour);
        int visible = panel.visibility;
        float matrix[4][4];
        // The table is const, so DiTransform gets a writable copy.
        std::copy(&panel.matrix[0][0], &panel.matrix[0][0] + 16, &matrix[0][0]);
        renderer->DiAttributeBegin();
        renderer->DiTransformBegin();
        renderer->DiTransform(matrix);
        // Emitted inside the attribute block, so the shader applies to this panel alone.
        material->setRender(settings);
        renderer->DiAttribute(visibility, diffuse, &visible, nullptr);
        renderer->DiAttribute(visibility, transmission, &visible, nullptr);
        renderer->DiObjectInstance(square);
        renderer->DiTransformEnd();
        renderer->DiAttributeEnd();
        material->unsetRender(settings);
    }
    renderer->DiAttributeBegin();
    renderer->DiTransformBegin();
    renderer->DiTransform(kSphereMatrix);
    setPreviewShader(settings);
    char* noTokens[] = {nullptr};
    // The limits of -100 and 100 lie beyond the radius of 50, so nothing is cut off and the sphere
    // is whole.
    renderer->DiSphereV(50, -100, 100, 360, 0, noTokens, nullptr);
    renderer->DiTransformEnd();
    renderer->DiAttributeEnd();
}
