#pragma once

#include "oxcore_export.h"

#include <QObject>
#include <QPointer>

class OxWarpenZone;

// What zone.getSpline() gives scripts: the zone's falloff spline, edited in
// place. A zone deleted meanwhile leaves an empty spline that changes nothing.
class OXCORE_EXPORT OxWarpenSplineScript : public QObject {
    Q_OBJECT
public:
    explicit OxWarpenSplineScript(OxWarpenZone* zone);

    Q_INVOKABLE int getNumPoints() const;
    Q_INVOKABLE float getX(int index) const;
    Q_INVOKABLE float getY(int index) const;
    // Inserts in x order (a point at an existing x replaces its y); its index.
    Q_INVOKABLE int insertPoint(float x, float y);

private:
    QPointer<OxWarpenZone> m_zone;
};
