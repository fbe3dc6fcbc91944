#include "oxelement.h"
#include "oxreaderror.h"

#include "oxelementdata.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxproperty.h"
#include "oxpropertygrouptree.h"
#include "oxpropertysettings.h"

struct OxElement::Private {
    QString label;
    QList<OxProperty*> properties;
    QList<OxProperty*> privateProperties;
    QList<OxElementData*> dataItems;
    std::unique_ptr<OxPropertyGroupTree> groups;
    bool groupsOutdated = true;
    std::unique_ptr<OxPropertyGroupTree> privateGroups;
    bool privateGroupsOutdated = true;
};

namespace {
OxProperty* oxFindByName(const QList<OxProperty*>& properties, const QString& name)
{
    for (OxProperty* property : properties)
        if (property->getName() == name)
            return property;
    return nullptr;
}

OxPropertyGroupTree* oxGroupTree(std::unique_ptr<OxPropertyGroupTree>& tree, bool& outdated, const QList<OxProperty*>& properties)
{
    if (!tree)
        tree = std::make_unique<OxPropertyGroupTree>();
    if (outdated) {
        outdated = false;
        tree->rebuild(properties);
    }
    return tree.get();
}

void oxWritePropertyList(OxOutFile* file, short section, const QList<OxProperty*>& properties)
{
    file->startSection(section);
    for (OxProperty* property : properties) {
        file->writeString(property->getName());
        file->writeObject(property);
    }
    file->endSection();
}
} // namespace

OxElement::OxElement(const QString& name, QObject* parent) : OxBase(parent, name), d(std::make_unique<Private>()) {}

OxElement::~OxElement()
{
    // Properties may refer to each other (links); stop the signals first.
    for (const QList<OxProperty*>* list : {&d->properties, &d->privateProperties})
        for (OxProperty* property : *list)
            property->disconnect();
    qDeleteAll(d->properties);
    qDeleteAll(d->privateProperties);
    qDeleteAll(d->dataItems);
}

QString OxElement::getLabel() const
{
    return d->label.isEmpty() ? getName() : d->label;
}

void OxElement::setLabel(const QString& label)
{
    if (label == d->label)
        return;
    d->label = label;
    emit labelChanged(getLabel());
}

OxElement* OxElement::getElementParent() const
{
    return qobject_cast<OxElement*>(parent());
}

int OxElement::addProperty(OxProperty* property)
{
    if (!property)
        return PropertyIsNull;
    if (d->properties.contains(property))
        return PropertyAdded;
    if (findProperty(property->getName()))
        return PropertyNameExists;
    property->setParent(this);
    d->properties.append(property);
    connect(property, &OxProperty::pathChanged, this, &OxElement::markGroupsChanged);
    markGroupsChanged();
    emit propertyAdded(property);
    emit propertyListChanged();
    return PropertyAdded;
}

bool OxElement::removeProperty(const QString& name)
{
    return removeProperty(findProperty(name));
}

bool OxElement::removeProperty(OxProperty* property)
{
    if (!takeProperty(property))
        return false;
    delete property;
    return true;
}

bool OxElement::takeProperty(OxProperty* property)
{
    if (!property || !d->properties.removeOne(property))
        return false;
    disconnect(property, &OxProperty::pathChanged, this, &OxElement::markGroupsChanged);
    property->setParent(nullptr);
    emit propertyRemoved(property);
    markGroupsChanged();
    emit propertyListChanged();
    return true;
}

OxProperty* OxElement::findProperty(const QString& name) const
{
    return oxFindByName(d->properties, name);
}

int OxElement::addPrivateProperty(OxProperty* property)
{
    if (!property)
        return PropertyIsNull;
    if (d->privateProperties.contains(property))
        return PropertyAdded;
    if (findPrivateProperty(property->getName()))
        return PropertyNameExists;
    property->setParent(this);
    d->privateProperties.append(property);
    connect(property, &OxProperty::pathChanged, this, [this] { d->privateGroupsOutdated = true; });
    d->privateGroupsOutdated = true;
    return PropertyAdded;
}

OxProperty* OxElement::findPrivateProperty(const QString& name) const
{
    return oxFindByName(d->privateProperties, name);
}

const QList<OxProperty*>& OxElement::privatePropertyList() const
{
    return d->privateProperties;
}

OxPropertyGroupTree* OxElement::getPrivatePropertyGroups() const
{
    return oxGroupTree(d->privateGroups, d->privateGroupsOutdated, d->privateProperties);
}

OxProperty* OxElement::findPropertyByLabel(const QString& label) const
{
    for (OxProperty* property : d->properties)
        if (property->getLabel() == label)
            return property;
    return nullptr;
}

int OxElement::getNumProperties() const
{
    return d->properties.size();
}

OxProperty* OxElement::getProperty(int index) const
{
    return d->properties.value(index);
}

const QList<OxProperty*>& OxElement::propertyList() const
{
    return d->properties;
}

bool OxElement::isPropertyNameUnique(QString& name, bool makeUnique) const
{
    if (!findProperty(name))
        return true;
    if (makeUnique) {
        const QString base = name;
        for (int n = 1; findProperty(name); ++n)
            name = base + QString::number(n);
    }
    return false;
}

OxPropertyGroupTree* OxElement::getPropertyGroups() const
{
    // The rebuild reads the grouped properties only when the tree is outdated.
    if (d->groups && !d->groupsOutdated)
        return d->groups.get();
    return oxGroupTree(d->groups, d->groupsOutdated, groupedProperties());
}

QList<OxProperty*> OxElement::groupedProperties() const
{
    return d->properties;
}

void OxElement::markGroupsChanged()
{
    d->groupsOutdated = true;
    emit propertyTreeChanged();
}

void OxElement::copyFrom(const OxElement* other)
{
    if (!other || other == this)
        return;
    for (OxProperty* property : d->properties)
        if (OxProperty* source = other->findProperty(property->getName()))
            property->copyValueFrom(source);
}

OxElementData* OxElement::findDataItem(const QString& name) const
{
    for (OxElementData* item : d->dataItems)
        if (item->getName() == name)
            return item;
    return nullptr;
}

bool OxElement::addDataItem(OxElementData* item)
{
    if (!item || findDataItem(item->getName()))
        return false;
    item->setParent(this);
    d->dataItems.append(item);
    return true;
}

bool OxElement::deleteDataItem(const QString& name)
{
    OxElementData* item = findDataItem(name);
    if (!item)
        return false;
    d->dataItems.removeOne(item);
    delete item;
    return true;
}

OxElementData* OxElement::takeDataItem(const QString& name)
{
    OxElementData* item = findDataItem(name);
    if (item) {
        d->dataItems.removeOne(item);
        item->setParent(nullptr);
    }
    return item;
}

int OxElement::getNumDataItems() const
{
    return d->dataItems.size();
}

OxElementData* OxElement::getDataItem(int index) const
{
    return d->dataItems.value(index);
}

void OxElement::save(OxOutFile* file)
{
    OxBase::save(file);
    if (!d->label.isEmpty())
        file->writeStringSection(SectionLabel, d->label);
    oxWritePropertyList(file, SectionProperties, d->properties);
    if (!d->privateProperties.isEmpty())
        oxWritePropertyList(file, SectionPrivateProperties, d->privateProperties);
    file->startSection(SectionDataItems);
    for (OxElementData* item : qAsConst(d->dataItems)) {
        if (!item->isPersistent())
            continue;
        file->writeString(item->getName());
        file->writeObject(item);
    }
    file->endSection();
}

bool OxElement::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionLabel:
        d->label = file->readString();
        return true;
    case SectionProperties:
        loadPropertyList(file, false);
        return true;
    case SectionPrivateProperties:
        loadPropertyList(file, true);
        return true;
    case SectionDataItems:
        while (!file->atSectionEnd()) {
            const QString name = file->readString();
            OxElementData* existing = findDataItem(name);
            OxBase* loaded = file->readOptionalObject(existing);
            if (!loaded || loaded == existing)
                continue;
            auto* item = qobject_cast<OxElementData*>(loaded);
            if (!item) {
                delete loaded;
                throw OxReadError(QStringLiteral("A stored data item of %1 is not a data item").arg(getName()));
            }
            // The name it was stored under is the one its owner looks it up
            // by, whatever name its class gives a new item.
            item->setName(name);
            if (existing)
                deleteDataItem(existing->getName());
            if (!addDataItem(item)) {
                delete item;
                throw OxReadError(QStringLiteral("A stored data item of %1 repeats a name").arg(getName()));
            }
        }
        return true;
    default:
        return OxBase::loadSection(file, id);
    }
}

void OxElement::loadPropertyList(OxInFile* file, bool privateList)
{
    while (!file->atSectionEnd()) {
        const QString name = file->readString();
        OxProperty* existing = privateList ? findPrivateProperty(name) : findProperty(name);
        OxBase* loaded = file->readObject(existing);
        if (loaded == existing)
            continue;
        auto* property = qobject_cast<OxProperty*>(loaded);
        // The element's own code may hold its built-in properties, so a
        // stored one of another kind cannot take their place.
        if (!property || existing || (privateList ? addPrivateProperty(property) : addProperty(property)) != PropertyAdded) {
            delete loaded;
            throw OxReadError(QStringLiteral("The stored property \"%1\" of %2 does not fit it").arg(name, getName()));
        }
    }
}

void OxElement::getAttributes(OxSettings* settings)
{
    if (!settings)
        return;
    settings->setStringValue(QStringLiteral("Label"), getLabel());
    OxSettings properties;
    for (const OxProperty* property : propertyList()) {
        OxPropertySettings attributes;
        property->getAttributes(&attributes);
        properties.setSettingsValue(property->getName(), attributes);
    }
    settings->setSettingsValue(QStringLiteral("Properties"), properties);
}

OxElement* OxElement::setAttributes(const OxSettings* settings)
{
    if (!settings)
        return this;
    if (settings->getValueType(QStringLiteral("Label")) == OxSettings::StringValue)
        setLabel(settings->getStringValue(QStringLiteral("Label")));
    const OxSettings* properties = settings->getSettingsValue(QStringLiteral("Properties"));
    for (int i = 0; properties && i < properties->getNumValues(); ++i) {
        const QString name = properties->getKey(i);
        const OxSettings* attributes = properties->getSettingsValue(name);
        OxProperty* property = findProperty(name);
        if (attributes && property) {
            const OxPropertySettings propertySettings(*attributes);
            property->setAttributes(&propertySettings);
        }
    }
    return this;
}
