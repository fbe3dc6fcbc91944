/*
 * Keeps collision nodes as guarded pointers beside an everything flag, and answers with either the
 * stored nodes or a fresh scan of the scene. The setters push an undo item with the prior value
 * before changing anything; the undo items come back through those setters, or through restoreNode
 * and forgetNode. Scene removals arrive by signal in nodeRemoved. On loading, loadSection starts
 * the reading of the pointers and setPointer takes in the nodes.
 */
#include "optnodelistproperty.h"

#include "optnodelistpropertyeverythingundoitem.h"
#include "optnodelistpropertylistchangedundoitem.h"
#include "optnodelistpropertynoderemovedundoitem.h"
#include "oxassertcast.h"
#include "oxinfile.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxundostack.h"

OptNodeListProperty::OptNodeListProperty()
{
    watchScene();
}

OptNodeListProperty::OptNodeListProperty(const QString& name) : OxProperty(name)
{
    watchScene();
}

void OptNodeListProperty::watchScene()
{
    if (oxScene)
        connect(oxScene, &OxScene::nodeRemoved, this, &OptNodeListProperty::nodeRemoved);
}

void OptNodeListProperty::getNodes(QList<OxNode*>& out) const
{
    // The stored list is kept while everything is on; it is only passed over here, so switching
    // the flag off brings it back.
    if (!m_everything) {
        out.append(getStoredNodes());
        return;
    }
    if (!oxScene)
        return;
    for (OxNode* node : oxScene->getNodeList()) {
        const OxObject* object = node->getObject();
        const OxShape* shape = object ? object->getCurrentShape() : nullptr;
        if (shape && shape->getGeometry())
            out.append(node);
    }
}

QList<OxNode*> OptNodeListProperty::getStoredNodes() const
{
    QList<OxNode*> nodes;
    for (const QPointer<OxNode>& node : m_nodes)
        if (node)
            nodes.append(node);
    return nodes;
}

void OptNodeListProperty::setNodeList(const QList<OxNode*>& nodes)
{
    emit listAboutToChange();
    // The item takes the old list, so it must be made before the clear below.
    if (oxUndoStack && oxUndoStack->canPushItems())
        oxUndoStack->push(new OptNodeListPropertyListChangedUndoItem(this, getStoredNodes()));
    m_nodes.clear();
    for (OxNode* node : nodes)
        m_nodes.append(node);
    emit listChanged();
}

void OptNodeListProperty::setEverything(bool everything)
{
    // An unchanged flag must not leave an undo item, because that item works by flipping the
    // value.
    if (everything == m_everything)
        return;
    if (oxUndoStack && oxUndoStack->canPushItems())
        oxUndoStack->push(new OptNodeListPropertyEverythingUndoItem(this, m_everything));
    m_everything = everything;
}

void OptNodeListProperty::nodeRemoved(OxNode* node)
{
    if (!m_nodes.contains(node))
        return;
    if (oxUndoStack && oxUndoStack->canPushItems())
        oxUndoStack->push(new OptNodeListPropertyNodeRemovedUndoItem(this, node));
    forgetNode(node);
}

void OptNodeListProperty::restoreNode(OxNode* node)
{
    // A node already listed is not added twice. A restored one goes to the end, not to its former
    // place.
    if (node && !m_nodes.contains(node))
        m_nodes.append(node);
}

void OptNodeListProperty::forgetNode(OxNode* node)
{
    m_nodes.removeAll(node);
}

QString OptNodeListProperty::getWidgetClass() const
{
    return QStringLiteral("OptNodeListPropertyWgt");
}

void OptNodeListProperty::copyValueFrom(const OxProperty*) {}

void OptNodeListProperty::save(OxOutFile* file)
{
    OxProperty::save(file);
    file->startSection(SectionNodes);
    // getStoredNodes leaves out deleted nodes, so no null pointer is written.
    for (const OxNode* node : getStoredNodes())
        file->writePointer(node, 0);
    file->endSection();
    file->writeBoolSection(SectionEverything, m_everything);
}

bool OptNodeListProperty::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionNodes:
        file->readPointers();
        return true;
    case SectionEverything:
        m_everything = file->readBool();
        return true;
    default:
        return OxProperty::loadSection(file, id);
    }
}

void OptNodeListProperty::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionNodes) {
        OxProperty::setPointer(file, id, index, object);
        return;
    }
    // Appends directly instead of through setNodeList, so loading emits no list signals and pushes
    // no undo item.
    if (auto* node = OxAssertCast<OxNode>(object))
        m_nodes.append(node);
}
