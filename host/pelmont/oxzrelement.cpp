#include "oxzrelement.h"

#include "oxelement.h"
#include "oxzrinterfacename.h"

OxZRElement::OxZRElement(OxElement* element) : m_element(element) {}

IOxZRPropertyGroup* OxZRElement::getFirstPropertyGroup()
{
    return nullptr;
}

int OxZRElement::getNumProperties()
{
    return m_element ? m_element->getNumProperties() : 0;
}

IOxZRProperty* OxZRElement::findProperty(const char* name)
{
    return nullptr;
}

IOxZRProperty* OxZRElement::getProperty(int index)
{
    return nullptr;
}

void OxZRElement::queryInterface(const char* name, void** out)
{
    if (oxZRAsksFor(name, "IOxZRElement"))
        *out = static_cast<IOxZRElement*>(this);
}
