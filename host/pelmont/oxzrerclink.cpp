/*
 * Presents a core link to a host. The name is converted to UTF-8 once at construction; the
 * factors, operation and property are read from the link on each call.
 */
#include "oxzrerclink.h"

#include "oxerclink.h"
#include "oxnumericproperty.h"
#include "oxzrinterfacename.h"
#include "oxzrproperty.h"

OxZRERCLink::OxZRERCLink(OxERCLink* link) : m_link(link), m_name(link->getName().toUtf8()) {}

const char* OxZRERCLink::getName()
{
    // Valid as long as the wrapper lives, since m_name is not changed after construction.
    return m_name.constData();
}

float OxZRERCLink::getAddend()
{
    return m_link->getAddend();
}

float OxZRERCLink::getScalar()
{
    return m_link->getScalar();
}

// The host numbers the operations its own way; 6 for one it does not know.
int OxZRERCLink::getLinkType()
{
    // Spelled out case by case so that the codes do not depend on the order of the core's enum.
    switch (m_link->getType()) {
    case OxERCLink::DeltaAdd:
        return 0;
    case OxERCLink::DivideInto:
        return 5;
    case OxERCLink::DivideBy:
        return 4;
    case OxERCLink::Times:
        return 1;
    case OxERCLink::Minus:
        return 2;
    case OxERCLink::Plus:
        return 3;
    default:
        return 6;
    }
}

IOxZRProperty* OxZRERCLink::getProperty()
{
    return OxZRProperty::wrap(m_link->getProperty());
}

void OxZRERCLink::queryInterface(const char* name, void** out)
{
    if (oxZRAsksFor(name, "IOxZRERCLink"))
        *out = static_cast<IOxZRERCLink*>(this);
}
