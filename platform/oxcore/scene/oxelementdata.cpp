/*
 * Finds the owning element by casting the QObject parent; without one the owner is null.
 */
#include "oxelementdata.h"

#include "oxelement.h"

OxElementData::OxElementData(const QString& name, bool persistent) : OxBase(nullptr, name), m_persistent(persistent) {}

OxElement* OxElementData::getOwner() const
{
    return qobject_cast<OxElement*>(parent());
}
