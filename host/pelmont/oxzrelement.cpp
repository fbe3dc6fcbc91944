/*
 * Answers property lookups on a core element, handing properties out through wrappers. A null
 * element is allowed: counts become 0 and lookups null.
 */
#include "oxzrelement.h"

#include "oxelement.h"
#include "oxpropertygrouptree.h"
#include "oxzrinterfacename.h"
#include "oxzrproperty.h"
#include "oxzrpropertygroup.h"

OxZRElement::OxZRElement(OxElement* element) : m_element(element) {}

IOxZRPropertyGroup* OxZRElement::getFirstPropertyGroup()
{
    return m_element ? OxZRPropertyGroup::wrap(m_element->getPropertyGroups()->getFirstChild()) : nullptr;
}

int OxZRElement::getNumProperties()
{
    return m_element ? m_element->getNumProperties() : 0;
}

IOxZRProperty* OxZRElement::findProperty(const char* name)
{
    return m_element ? OxZRProperty::wrap(m_element->findProperty(QString::fromUtf8(name))) : nullptr;
}

IOxZRProperty* OxZRElement::getProperty(int index)
{
    // A null element counts 0 properties, so this check also keeps the call below from using a
    // null pointer.
    if (index < 0 || index >= getNumProperties())
        return nullptr;
    return OxZRProperty::wrap(m_element->getProperty(index));
}

void OxZRElement::queryInterface(const char* name, void** out)
{
    // Any other name leaves *out as the caller set it.
    if (oxZRAsksFor(name, "IOxZRElement"))
        *out = static_cast<IOxZRElement*>(this);
}
