#pragma once

#include "oxzrabstractobject.h"

#include <QByteArray>
#include <QList>

class OxProperty;
class OxPropertyGroup;

// A folder of an element's property tree with its properties, taken when made.
class OxZRPropertyGroup : public IOxZRPropertyGroup, public OxZRAbstractObject {
public:
    explicit OxZRPropertyGroup(OxPropertyGroup* group);

    // A new wrapper of `group`; null for none.
    static IOxZRPropertyGroup* wrap(OxPropertyGroup* group);

    const char* getName() override;
    IOxZRPropertyGroup* getNextSibling() override;
    IOxZRPropertyGroup* getFirstChild() override;
    int getNumProperties() override;
    IOxZRProperty* getProperty(int index) override;
    void queryInterface(const char* name, void** out) override;

private:
    OxPropertyGroup* m_group;
    QByteArray m_name;
    QList<OxProperty*> m_properties;
};
