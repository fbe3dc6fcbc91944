/*
 * Declares the base wrapper for core elements, which the node, material and morph wrappers build
 * on.
 */
#pragma once

#include "oxzrabstractobject.h"

class OxElement;

// An element of the loaded scene and its properties.
class OxZRElement : public OxZRAbstractObject, public virtual IOxZRElement {
public:
    explicit OxZRElement(OxElement* element);

    IOxZRPropertyGroup* getFirstPropertyGroup() override;
    int getNumProperties() override;
    IOxZRProperty* findProperty(const char* name) override;
    IOxZRProperty* getProperty(int index) override;
    void queryInterface(const char* name, void** out) override;

protected:
    // Returned unchecked: it is null when the wrapper was built on null.
    OxElement* element() const { return m_element; }

private:
    OxElement* m_element;
};
