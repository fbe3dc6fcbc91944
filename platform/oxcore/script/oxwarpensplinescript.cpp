/*
 * Forwards script calls to the zone's spline, testing the QPointer first because it turns null
 * once the zone is deleted.
 */
#include "oxwarpensplinescript.h"

#include "oxwarpenzone.h"

OxWarpenSplineScript::OxWarpenSplineScript(OxWarpenZone* zone) : m_zone(zone) {}

int OxWarpenSplineScript::getNumPoints() const
{
    return m_zone ? m_zone->getSpline().getNumPoints() : 0;
}

float OxWarpenSplineScript::getX(int index) const
{
    return m_zone ? m_zone->getSpline().getX(index) : 0.0f;
}

float OxWarpenSplineScript::getY(int index) const
{
    return m_zone ? m_zone->getSpline().getY(index) : 0.0f;
}

int OxWarpenSplineScript::insertPoint(float x, float y)
{
    // Zero would be a valid index, so -1 reports the missing zone.
    return m_zone ? m_zone->getSpline().insertPoint(x, y) : -1;
}
