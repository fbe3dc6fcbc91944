// The bridge's side of a shape the modeller sends back: reading it, finding
// its node and doing with it what the user chooses.
#include "oxtessarobridge.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxbox3.h"
#include "oxbridgedatareader.h"
#include "oxbridgemorphdlg.h"
#include "oxcolorproperty.h"
#include "oxmainwindow.h"
#include "oxmaterial.h"
#include "oxmessagebox.h"
#include "oxmorphloadlog.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxquestions.h"
#include "oxquillen.h"
#include "oxquillendlg.h"
#include "oxscene.h"
#include "oxsharedmemory.h"
#include "oxskeleton.h"
#include "oxtsharedpointer.h"
#include "oxvertexmesh.h"

#include <QTimer>
#include <memory>

namespace {
const QString diffuseColor = QStringLiteral("Diffuse Color");

bool offers(const QString& action, const char* word)
{
    // A substring test, so one action text can ask for several things, such as materials and a
    // morph together.
    return action.contains(QLatin1String(word));
}

// Holds the poll while a returned shape is placed: its dialogs run event
// loops, and a poll inside one would take the next block within the first.
class OxPollHold {
public:
    // The timer's state is recorded in the initialiser list, before the body stops it; the
    // destructor restarts only a timer that was running.
    explicit OxPollHold(QTimer* timer) : m_timer(timer), m_wasActive(timer->isActive()) { m_timer->stop(); }
    ~OxPollHold()
    {
        if (m_wasActive)
            m_timer->start();
    }

private:
    QTimer* m_timer;
    bool m_wasActive;
};

// The current shape of a node's object; null without one.
OxShape* shapeOf(OxNode* node)
{
    return node && node->getObject() ? node->getObject()->getCurrentShape() : nullptr;
}
} // namespace

OxShape* OxTessaroBridge::readReturnedShape()
{
    if (!dataMap().exists() || !m_dataMap->attach(1))
        return nullptr;
    // An attached block whose lock does not come is left to receiveData, which detaches and closes
    // it in every case.
    if (!m_dataMap->tryLock(m_dataLockWaitMs)) {
        if (oxApp)
            oxApp->log(QStringLiteral("Could not lock the block Tessaro sent (reason %1).").arg(m_dataMap->lastError()));
        return nullptr;
    }
    QString text;
    OxPolyShape* shape = OxBridgeDataReader(m_dataMap->data(), m_dataMap->size()).readShape(text);
    m_dataMap->unlock();
    return shape;
}

void OxTessaroBridge::receiveData(quint32)
{
    // The call goes through dataMap(), so m_dataMap is set from here on even when no shape comes
    // back.
    std::unique_ptr<OxShape> shape(readReturnedShape());
    if (oxApp && oxApp->getInterface())
        oxApp->getInterface()->activateWindow();
    m_dataMap->detach();
    m_dataMap->close();
    // Posted after the block is let go and before any dialog opens: the modeller need not wait for
    // the user, and it gets its answer even when the block held no usable shape.
    postOrQueue(eDataReadDone);
    if (!shape || !oxScene)
        return;
    if (oxApp)
        oxApp->log(QStringLiteral("Received \"%1\" from Tessaro.").arg(shape->getName()));
    const OxPollHold hold(m_timer);
    bool handled = false;
    // Labels need not be unique. Each node of that name is offered in turn until one call reports
    // the shape as dealt with; a cancelled dialog counts as that too, so it ends the search and
    // makes no prop.
    for (QListIterator<OxNode*> it = oxScene->nodeListIterator(); it.hasNext() && !handled;) {
        OxNode* node = it.next();
        if (node->getLabel() == shape->getName())
            handled = handleReturnedShape(shape.get(), node);
    }
    if (!handled)
        addAsProp(shape.get());
    // A shape placed as a prop belongs to its object now.
    if (shape->parent())
        shape.release();
}

bool OxTessaroBridge::handleReturnedShape(OxShape* shape, OxNode* node)
{
    if (!node || !shape)
        return false;
    // With no main window there is nobody to ask, so the morph is made at once under fixed names
    // and without overriding an existing one.
    if (!oxApp || !oxApp->getInterface())
        return createMorph(shape, node, QStringLiteral("MyMorph"), QStringLiteral("Morphs"), false);
    // 0, also the default when the setting is absent, selects the plain morph dialog; other values
    // select the Quillen one.
    if (OxAppSettings(QString()).getIntValue(QStringLiteral("TessaroBridgeTools"), 0) == 0)
        return askForMorph(shape, node);
    return askWithQuillen(shape, node);
}

bool OxTessaroBridge::askForMorph(OxShape* shape, OxNode* node)
{
    OxBridgeMorphDlg dialog(node->getLabel(), oxApp->getInterface(), node);
    if (runDialog(&dialog) != QDialog::Accepted)
        return true;
    const QString action = dialog.getAction();
    const auto morph = [&] {
        // An action without "Morph" counts as done, so the caller does not go on to make a prop.
        return !offers(action, "Morph") ||
               createMorph(shape, node, dialog.getMorphName(), dialog.getGroupPath(), dialog.getOverrideExisting());
    };
    if (offers(action, "Material")) {
        // Materials come first, so they are copied even if the morph then fails and the shape ends
        // up as a prop.
        copyMaterials(shape, node);
        return morph();
    }
    if (offers(action, "Prop")) {
        addAsProp(shape);
        // True keeps receiveData from adding the same shape a second time.
        return true;
    }
    return morph();
}

bool OxTessaroBridge::askWithQuillen(OxShape* shape, OxNode* node)
{
    // The dialog makes an asked-for morph itself when it is accepted.
    OxQuillenDlg dialog(oxApp->getInterface(), false, shape->getGeometry(), node);
    if (runDialog(&dialog) != QDialog::Accepted)
        return true;
    if (offers(dialog.getAction(), "Material"))
        copyMaterials(shape, node);
    else if (offers(dialog.getAction(), "Prop"))
        addAsProp(shape);
    return true;
}

bool OxTessaroBridge::createMorph(OxShape* shape, OxNode* node, const QString& name, const QString& group, bool overrideExisting)
{
    OxQuillen loader;
    OxMorphLoadLog log;
    const QList<OxNode*> targets = loader.setUpForReceivedMorph(node, name, group, overrideExisting);
    const OxTSharedPointer<OxVertexMesh> geometry(shape->getGeometry());
    if (geometry)
        loadMorph(loader, geometry.get(), targets, log);
    // A missing mesh and any logged warning or error are treated alike: the morph counts as failed
    // and the user is asked about a prop.
    if (geometry && !log.hasWarningsOrErrors())
        return true;
    const auto answer = OxMessageBox::question(
        oxApp ? oxApp->getDialogParent() : nullptr, tr("Changed Geometry"),
        tr("The geometry has changed and cannot create a morph.\nWould you like to import it as a prop instead?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // Yes gives false, which travels back through handleReturnedShape to receiveData, where
    // addAsProp runs unless another node of the same name takes the shape. No gives true, and the
    // shape is dropped.
    return answer != QMessageBox::Yes;
}

void OxTessaroBridge::loadMorph(OxQuillen& loader, OxVertexMesh* geometry, const QList<OxNode*>& targets, OxMorphLoadLog& log)
{
    loader.createMorphsForNodes(geometry, QListIterator<OxNode*>(targets), &log);
}

int OxTessaroBridge::runDialog(QDialog* dialog)
{
    return OxQuestions::execDialog(dialog);
}

void OxTessaroBridge::copyMaterials(OxShape* from, OxNode* to)
{
    if (!from || !to)
        return;
    // For a figure the list is replaced by its bones, since the shapes looked at below are those
    // of the single nodes.
    QList<OxNode*> nodes{to};
    if (auto* figure = qobject_cast<OxSkeleton*>(to)) {
        QList<OxBone*> bones;
        figure->getAllBones(bones);
        nodes = QList<OxNode*>(bones.cbegin(), bones.cend());
    }
    QList<OxMaterial*> materials;
    from->getAllMaterials(materials);
    for (OxNode* node : qAsConst(nodes)) {
        OxShape* target = shapeOf(node);
        if (!target)
            continue;
        for (OxMaterial* material : qAsConst(materials)) {
            OxMaterial* match = target->findMaterial(material->getName());
            auto* source = qobject_cast<OxColorProperty*>(material->findProperty(diffuseColor));
            auto* colour = match ? qobject_cast<OxColorProperty*>(match->findProperty(diffuseColor)) : nullptr;
            // Skips materials the target has no namesake for, and those where either side lacks a
            // diffuse property of the colour type.
            if (!source || !colour)
                continue;
            colour->setColorValue(source->getColorValue());
            // A source without a map changes the colour alone; the target keeps the map it has.
            if (source->isMapped() && source->getMapValue())
                colour->setMap(source->getMapValue());
        }
    }
}

void OxTessaroBridge::addAsProp(OxShape* shape)
{
    if (!shape || !oxScene)
        return;
    auto* object = new OxObject(shape->getName());
    object->addShape(shape);
    auto* node = new OxNode(shape->getName());
    if (const OxVertexMesh* geometry = shape->getGeometry())
        node->setOrigin(geometry->getBoundingBox().getCenter(), false);
    node->setLabel(shape->getName());
    // The search runs before addNode, or the node would find its own label. With "Cube" and "Cube
    // (1)" taken, the loop tries "Cube (1)", then settles on "Cube (2)". Object and shape keep the
    // plain name.
    for (int suffix = 1; oxScene->findNodeByLabel(node->getLabel()); ++suffix) {
        const QString name = shape->getName() + QStringLiteral(" (%1)").arg(suffix);
        node->setName(name);
        node->setLabel(name);
    }
    node->setObject(object);
    oxScene->addNode(node);
    oxScene->update();
}
