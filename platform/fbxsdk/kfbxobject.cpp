/*
 * Keeps an object's list of properties and hands out handles that refer to a property by owner and
 * index.
 */
#include "kfbxobject.h"

#include "kfbxsdkmanager.h"
#include "kfcurvenode.h"

// These are defined here because deleting the curve nodes needs the complete KFCurveNode, which
// the header only declares.
KFbxObject::PropertySlot::PropertySlot() = default;
KFbxObject::PropertySlot::~PropertySlot() = default;
KFbxObject::PropertySlot::PropertySlot(PropertySlot&&) = default;

KFbxObject::KFbxObject(KFbxSdkManager* manager, const QString& name) : manager(manager), name(name) {}

KFbxObject::~KFbxObject() = default;

void KFbxObject::destroy()
{
    // The manager deletes this object, so nothing may touch it afterwards.
    manager->destroyObject(this);
}

void KFbxObject::forget(KFbxObject* gone)
{
    for (PropertySlot& property : properties)
        property.sources.removeAll(gone);
}

void KFbxObject::declareProperty(const KFbxPropertyDefinition& definition)
{
    PropertySlot property;
    property.definition = definition;
    // An empty file name or channel falls back to the property's name.
    if (property.definition.fileName.isEmpty())
        property.definition.fileName = definition.name;
    if (property.definition.channel.isEmpty())
        property.definition.channel = definition.name;
    properties.push_back(std::move(property));
}

KFbxProperty KFbxObject::findProperty(const QString& propertyName)
{
    for (size_t i = 0; i < properties.size(); ++i) {
        const KFbxPropertyDefinition& definition = properties[i].definition;
        if (definition.name == propertyName || definition.fileName == propertyName)
            return KFbxProperty(this, int(i));
    }
    // A handle without an owner stands for "not found"; its setters return false.
    return KFbxProperty();
}
