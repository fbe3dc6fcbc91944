/*
 * Lets a host walk a property tree: take the first child, then next siblings until null, and read
 * each group's properties by index. Name and property list are taken at construction, but
 * relatives are looked up at each call.
 */
#include "oxzrpropertygroup.h"

#include "oxpropertygroup.h"
#include "oxzrcreate.h"
#include "oxzrinterfacename.h"
#include "oxzrproperty.h"

// `group` must not be null here; wrap makes that check.
OxZRPropertyGroup::OxZRPropertyGroup(OxPropertyGroup* group)
    : m_group(group), m_name(group->getName().toUtf8()), m_properties(group->getProperties())
{
}

IOxZRPropertyGroup* OxZRPropertyGroup::wrap(OxPropertyGroup* group)
{
    return group ? oxZRCreate<OxZRPropertyGroup>(group) : nullptr;
}

const char* OxZRPropertyGroup::getName()
{
    return m_name.constData();
}

IOxZRPropertyGroup* OxZRPropertyGroup::getNextSibling()
{
    return wrap(m_group->getNextSibling());
}

IOxZRPropertyGroup* OxZRPropertyGroup::getFirstChild()
{
    return wrap(m_group->getFirstChild());
}

int OxZRPropertyGroup::getNumProperties()
{
    return m_properties.size();
}

IOxZRProperty* OxZRPropertyGroup::getProperty(int index)
{
    // An index outside the list yields a null property, which wrap turns into null.
    return OxZRProperty::wrap(m_properties.value(index));
}

void OxZRPropertyGroup::queryInterface(const char* name, void** out)
{
    if (oxZRAsksFor(name, "IOxZRPropertyGroup"))
        *out = static_cast<IOxZRPropertyGroup*>(this);
}
