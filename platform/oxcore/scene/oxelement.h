#pragma once

#include "oxbase.h"

#include <QList>
#include <QListIterator>
#include <memory>

class OxElementData;
class OxProperty;
class OxPropertyGroupTree;
class OxSettings;

// A scene object with a label, named properties (owned; grouped by their paths
// into a tree) and data items (owned, saved with the element when persistent).
class OXCORE_EXPORT OxElement : public OxBase {
    Q_OBJECT
public:
    // Result codes of addProperty.
    enum PropertyResult { PropertyAdded = 0, PropertyIsNull = 1, PropertyNameExists = 82 };
    Q_ENUM(PropertyResult)

    explicit OxElement(const QString& name = QString(), QObject* parent = nullptr);
    ~OxElement() override;

    Q_INVOKABLE QString getLabel() const;
    Q_INVOKABLE void setLabel(const QString& label);
    // The element this one belongs to (a node's object, an object's shape ...).
    Q_INVOKABLE virtual OxElement* getElementParent() const;

    // Takes ownership; returns a PropertyResult (the property is not added
    // unless PropertyAdded).
    Q_INVOKABLE int addProperty(OxProperty* property);
    // Removes and deletes the property.
    Q_INVOKABLE bool removeProperty(const QString& name);
    bool removeProperty(OxProperty* property);
    // Removes the property and gives it to the caller; false when it is not here.
    bool takeProperty(OxProperty* property);
    Q_INVOKABLE OxProperty* findProperty(const QString& name) const;
    Q_INVOKABLE OxProperty* findPropertyByLabel(const QString& label) const;
    Q_INVOKABLE int getNumProperties() const;
    Q_INVOKABLE OxProperty* getProperty(int index) const;
    const QList<OxProperty*>& propertyList() const;
    // True when no property has `name`; with `makeUnique` an existing name is
    // changed to a free one by appending a number.
    bool isPropertyNameUnique(QString& name, bool makeUnique) const;
    OxPropertyGroupTree* getPropertyGroups() const;

    // Private properties: a second owned list the element's own code drives
    // (rigging values and the like), saved with the element but never shown
    // in panes nor found through the calls above.
    Q_INVOKABLE int addPrivateProperty(OxProperty* property);
    Q_INVOKABLE OxProperty* findPrivateProperty(const QString& name) const;
    const QList<OxProperty*>& privatePropertyList() const;
    QListIterator<OxProperty*> privatePropertyListIterator() const { return QListIterator<OxProperty*>(privatePropertyList()); }
    OxPropertyGroupTree* getPrivatePropertyGroups() const;
    // Copies the values of the properties the two elements share by name.
    Q_INVOKABLE virtual void copyFrom(const OxElement* other);

    // The label and the attributes of every property, keyed by its name, as
    // a settings tree (presets, copies, exchange files). setAttributes reads
    // such a tree back, skipping what it does not know, and returns the
    // element that now holds the attributes: this one, unless a subclass
    // made a replacement that the caller then uses instead.
    Q_INVOKABLE virtual void getAttributes(OxSettings* settings);
    Q_INVOKABLE virtual OxElement* setAttributes(const OxSettings* settings);

    OxElementData* findDataItem(const QString& name) const;
    // Takes ownership; false (and the item is not added) when the name is taken.
    bool addDataItem(OxElementData* item);
    // Removes and deletes the item.
    bool deleteDataItem(const QString& name);
    // Removes the item and gives it to the caller.
    OxElementData* takeDataItem(const QString& name);
    int getNumDataItems() const;
    OxElementData* getDataItem(int index) const;

    OX_SAVES_SECTIONS

    enum ElementSection : short { SectionLabel = 2, SectionProperties = 3, SectionDataItems = 4, SectionPrivateProperties = 5 };

Q_SIGNALS:
    void labelChanged(const QString& label);
    void propertyListChanged();
    void propertyTreeChanged();
    void propertyAdded(OxProperty* property);
    void propertyRemoved(OxProperty* property);

protected:
    // The properties the group tree is built from; by default the element's own.
    virtual QList<OxProperty*> groupedProperties() const;
    void markGroupsChanged();

private:
    void loadPropertyList(OxInFile* file, bool privateList);
    struct Private;
    std::unique_ptr<Private> d;
};
