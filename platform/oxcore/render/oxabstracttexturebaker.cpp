/*
 * Supplies what concrete bakers share: choosing materials, resolving the output folder, tracking
 * whether a bake runs and counting open image conversions. manualBake collects materials and
 * passes them to the virtual bakeMaterials, which does nothing in this class. addMakeEvent raises
 * the count of open conversions, saveFileFinished lowers it, and waitBakeTexturesReady runs an
 * event loop until it reaches zero. The running flag changes only in readyBake and endBake, so
 * overrides of these have to call the base for manualBake's refusal to work.
 */
#include "oxabstracttexturebaker.h"

#include "oxapp.h"
#include "oxbakeroptions.h"
#include "oxmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxrenderer.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxtexturebakermgr.h"

#include <QEventLoop>
#include <QTimer>

namespace oxabstracttexturebaker {
// The materials of the selected nodes' current shapes, each once, in selection order.
QList<OxMaterial*> materialsOfSelectedNodes()
{
    QList<OxMaterial*> materials;
    for (QListIterator<OxNode*> nodes = oxScene ? oxScene->selectedNodeListIterator() : QListIterator<OxNode*>({});
         nodes.hasNext();) {
        const OxNode* node = nodes.next();
        const OxShape* shape = node->getObject() ? node->getObject()->getCurrentShape() : nullptr;
        for (int i = 0; shape && i < shape->getNumMaterials(); ++i)
            if (!materials.contains(shape->getMaterial(i)))
                materials.append(shape->getMaterial(i));
    }
    return materials;
}
} // namespace oxabstracttexturebaker

using namespace oxabstracttexturebaker;

OxAbstractTextureBaker::OxAbstractTextureBaker()
{
    if (oxApp) {
        if (OxTextureBakerMgr* manager = oxApp->getTextureBakerMgr())
            bakeOptions = manager->getBakerOptions();
        setDefaultOutputFolder(oxApp->getDocumentsPath() + QStringLiteral("/Baked Textures"));
    }
}

OxAbstractTextureBaker::~OxAbstractTextureBaker() = default;

void OxAbstractTextureBaker::bakeMaterials(const QList<OxMaterial*>&) {}

void OxAbstractTextureBaker::prepareImages() {}

void OxAbstractTextureBaker::autoBakeMaterial(OxMaterial*) {}

OxRenderer* OxAbstractTextureBaker::getBakeRenderer()
{
    return nullptr;
}

void OxAbstractTextureBaker::setDefaultOutputFolder(const QString& folder)
{
    // An empty folder stays empty; adding the slash would turn it into "/", the root of the file
    // system.
    defaultOutputFolder = folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString OxAbstractTextureBaker::getOutputFolder() const
{
    const QString folder = useOptionsFolder && bakeOptions ? bakeOptions->getRenderImgFilePath() : QString();
    if (folder.isEmpty())
        return defaultOutputFolder;
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void OxAbstractTextureBaker::getNodesByMaterial(OxMaterial* material, QList<OxNode*>& nodes)
{
    if (!material || !oxScene)
        return;
    for (OxNode* node : oxScene->getNodeList()) {
        const OxShape* shape = node->getObject() ? node->getObject()->getCurrentShape() : nullptr;
        // The test is made once per node, so a node whose shape uses the material in several slots
        // is still appended once.
        if (shape && shape->findMaterialIndex(material) >= 0)
            nodes.append(node);
    }
}

void OxAbstractTextureBaker::manualBake()
{
    if (m_baking) {
        if (oxApp)
            oxApp->warning(QStringLiteral("A bake is running; the manual bake was not started."));
        return;
    }
    QList<OxMaterial*> selected;
    for (int i = 0; i < OxMaterial::getNumMaterials(); ++i)
        if (OxMaterial* material = OxMaterial::getMaterial(i); material->isSelected())
            selected.append(material);
    // Without a chosen material the selected nodes' materials are baked.
    if (selected.isEmpty())
        selected = materialsOfSelectedNodes();
    // The flags are this bake's; whatever the bake does, they are put back.
    struct Restore {
        OxAbstractTextureBaker* baker;
        bool optionsFolder;
        bool makeEvents;
        ~Restore()
        {
            baker->useOptionsFolder = optionsFolder;
            baker->useMakeEvents = makeEvents;
        }
    } restore{this, useOptionsFolder, useMakeEvents};
    // The old values are already held in restore, so these assignments must stay below it; its
    // destructor runs on a normal return and on an exception alike.
    useOptionsFolder = true;
    useMakeEvents = true;
    bakeMaterials(selected);
}

void OxAbstractTextureBaker::saveFileFinished()
{
    // Keeps the count from going negative when a file finishes that no make event announced; at
    // -1, the next event would bring it to 0 and waitBakeTexturesReady would not wait for it.
    if (m_pendingMakeEvents > 0)
        --m_pendingMakeEvents;
}

void OxAbstractTextureBaker::readyBake()
{
    m_baking = true;
}

void OxAbstractTextureBaker::startBake()
{
    emit bakeStarted();
}

void OxAbstractTextureBaker::endBake()
{
    m_baking = false;
}

void OxAbstractTextureBaker::finishBake()
{
    emit bakeFinished();
}

void OxAbstractTextureBaker::finishBaking()
{
    emit bakingFinished();
}

void OxAbstractTextureBaker::saveBakeImage(const OxBakerOptions& options, bool wait)
{
    if (OxRenderer* renderer = getBakeRenderer())
        renderer->saveBakeImage(options, wait);
}

void OxAbstractTextureBaker::addMakeEvent(const OxBakerOptions& options)
{
    OxRenderer* renderer = getBakeRenderer();
    if (!renderer)
        return;
    // Counted before the renderer is called, because it may report the file within that call.
    // Counted afterwards, saveFileFinished would find 0 and skip, and the count would then stay at
    // 1.
    ++m_pendingMakeEvents;
    renderer->saveBakeImage(options, false);
}

void OxAbstractTextureBaker::waitBakeTexturesReady()
{
    // A closing or absent application also ends the wait, so the count can still be above zero on
    // return.
    auto done = [this] { return m_pendingMakeEvents <= 0 || !oxApp || oxApp->isClosing(); };
    if (done())
        return;
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    // The timer checks again every 20 ms, because lowering the count does not itself wake the
    // loop.
    poll.start(20);
    loop.exec();
}

bool OxAbstractTextureBaker::shouldContinueAutoBake() const
{
    return !(oxApp && oxApp->progressIsCancelled());
}
