/*
 * Declares the wrapper that gives a host one view of properties of different types, combining data
 * taken at construction with live reads from the core.
 */
#pragma once

#include "oxzrabstractobject.h"

#include <QList>
#include <QString>

class OxProperty;
class OxPropertyController;

// A property of an element: value, limits, keys and links.
class OxZRProperty : public IOxZRProperty, public OxZRAbstractObject {
public:
    explicit OxZRProperty(OxProperty* property);

    // A new wrapper of `property`; null for none.
    static IOxZRProperty* wrap(OxProperty* property);

    OxZRText getLabel() override;
    const char* getIdentifier() override;
    bool getValueInfo(OxZRControlInfo* out) override;
    int getNumControllers() override;
    IOxZRERCLink* getERCLink(int index) override;
    IOxZRProperty* getLinkProperty() override;
    bool isLinked() override;
    bool isMaster() override;
    int getNumKeys() override;
    bool getKey(int index, OxZRKeyInfo* out) override;
    void* getPropertyHandle() override;
    void* getOwnerNodeHandle() override;
    void queryInterface(const char* name, void** out) override;

private:
    // May be null, so each method that uses it has to allow for that.
    OxProperty* m_property;
    QString m_label;
    // Keeps the UTF-8 bytes alive for the pointer that getIdentifier returns.
    QByteArray m_identifier;
    // Holds all controllers, so that indexes agree with getNumControllers.
    QList<OxPropertyController*> m_controllers;
};
