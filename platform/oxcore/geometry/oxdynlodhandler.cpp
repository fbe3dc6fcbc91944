/*
 * Ties a figure's level property to the facet sets of its bones' multi-resolution shapes. The
 * handler is a data item: on a skeleton it listens to the level property and passes the chosen
 * name to every bone's mesh, while on a shape it makes no connection. The static helpers find or
 * make the handler, the property and its items. Add the property before the handler, because the
 * connection is made only to a property that exists when the handler is added or has been loaded.
 */
#include "oxdynlodhandler.h"

#include "oxbone.h"
#include "oxenumproperty.h"
#include "oxmrmmesh.h"
#include "oxmrmshape.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QStringList>

namespace {

// Null at any step, or a shape of another kind, gives null, so callers test only the result.
OxMRMShape* mrmShapeOf(const OxNode* node)
{
    const OxObject* object = node ? node->getObject() : nullptr;
    return object ? qobject_cast<OxMRMShape*>(object->getCurrentShape()) : nullptr;
}

// The facet-set names of a multi-resolution mesh, in order.
QStringList levelNames(const OxMRMShape* shape)
{
    QStringList names;
    const OxMRMMesh* mesh = shape ? shape->getMRMMesh() : nullptr;
    for (int i = 0; mesh && i < mesh->getNumFacetSets(); ++i)
        names << mesh->getFacetSetName(i);
    return names;
}

} // namespace

OxDynLodHandler::OxDynLodHandler() : OxElementData(QLatin1String(kDataName), true) {}

OxDynLodHandler* OxDynLodHandler::addLodHandler(OxNode* node)
{
    if (!node)
        return nullptr;
    if (auto* existing = qobject_cast<OxDynLodHandler*>(node->findDataItem(QLatin1String(kDataName))))
        return existing;
    auto* handler = new OxDynLodHandler;
    if (!node->addDataItem(handler)) {
        delete handler;
        return nullptr;
    }
    // Only after addDataItem, since the skeleton is found through the handler's owner.
    handler->followLevelProperty();
    return handler;
}

OxDynLodHandler* OxDynLodHandler::addLodHandler(OxNode* node, OxMRMShape* shape)
{
    if (!node || !shape)
        return nullptr;
    if (auto* existing = qobject_cast<OxDynLodHandler*>(shape->findDataItem(QLatin1String(kDataName))))
        return existing;
    auto* handler = new OxDynLodHandler;
    if (!shape->addDataItem(handler)) {
        delete handler;
        return nullptr;
    }
    return handler;
}

OxEnumProperty* OxDynLodHandler::addLodProperty(OxSkeleton* skeleton)
{
    if (!skeleton)
        return nullptr;
    if (auto* existing = qobject_cast<OxEnumProperty*>(skeleton->findProperty(QLatin1String(kLevelProperty))))
        return existing;
    auto* property = new OxEnumProperty(QLatin1String(kLevelProperty));
    property->setLabel(tr("Level of Detail"));
    property->addItem(QStringLiteral("Base"));
    if (skeleton->addProperty(property) != OxElement::PropertyAdded) {
        delete property;
        return nullptr;
    }
    return property;
}

OxEnumProperty* OxDynLodHandler::getLodProperty(OxNode* node)
{
    if (auto* skeleton = qobject_cast<OxSkeleton*>(node))
        return qobject_cast<OxEnumProperty*>(skeleton->findProperty(QLatin1String(kLevelProperty)));
    const OxMRMShape* shape = mrmShapeOf(node);
    return shape ? shape->getMRMControl() : nullptr;
}

void OxDynLodHandler::rebuildPropertyMenu(OxNode* node, OxEnumProperty* property)
{
    if (!node || !property)
        return;
    QStringList names;
    if (auto* skeleton = qobject_cast<OxSkeleton*>(node)) {
        // Every bone of a figure has the same levels; the first with any tells.
        QList<OxBone*> bones;
        skeleton->getAllBones(bones);
        for (int i = 0; names.isEmpty() && i < bones.size(); ++i)
            names = levelNames(mrmShapeOf(bones[i]));
    } else {
        names = levelNames(mrmShapeOf(node));
    }
    // With no level names the property keeps its items, such as the single "Base".
    if (names.isEmpty())
        return;
    const QString chosen = property->getStringValue();
    // Emptying and refilling the items would otherwise run showChosenLevel with passing values.
    const QSignalBlocker blocker(property);
    property->removeAllItems();
    for (const QString& name : qAsConst(names))
        property->addItem(name);
    // The choice is kept by name, not position: "Low" in High, Medium, Low gives 2. A name no
    // longer listed gives -1, raised to 0, the first level.
    property->setValue(qMax(0, names.indexOf(chosen)));
}

void OxDynLodHandler::postLoadFile(OxInFile* file)
{
    OxElementData::postLoadFile(file);
    followLevelProperty();
}

void OxDynLodHandler::followLevelProperty()
{
    // Drops the connection of an earlier call, so that one change never runs showChosenLevel
    // twice.
    disconnect(m_levelConnection);
    auto* skeleton = qobject_cast<OxSkeleton*>(getOwner());
    OxEnumProperty* property = skeleton ? getLodProperty(skeleton) : nullptr;
    if (property)
        m_levelConnection = connect(property, &OxProperty::currentValueChanged, this, &OxDynLodHandler::showChosenLevel);
}

// Passes the level on by name, so the bones' meshes need not number their facet sets alike. Bones
// without a multi-resolution mesh are passed over.
void OxDynLodHandler::showChosenLevel()
{
    auto* skeleton = qobject_cast<OxSkeleton*>(getOwner());
    const OxEnumProperty* property = skeleton ? getLodProperty(skeleton) : nullptr;
    if (!property)
        return;
    const QString level = property->getStringValue();
    QList<OxBone*> bones;
    skeleton->getAllBones(bones);
    for (const OxBone* bone : qAsConst(bones))
        if (const OxMRMShape* shape = mrmShapeOf(bone); shape && shape->getMRMMesh())
            shape->getMRMMesh()->setActiveFacetSet(level);
    if (oxScene)
        oxScene->update();
}
