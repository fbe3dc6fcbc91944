#pragma once

#include "oxnaturalspline.h"
#include "oxnode.h"

#include <QPointer>

class OxWarpen;

// The region of a deformer: its spline gives the strength (y) by the distance
// from the base (x, in scene units).
class OXCORE_EXPORT OxWarpenZone : public OxNode {
    Q_OBJECT
public:
    explicit OxWarpenZone(const QString& name = QString());
    OxNaturalSpline& getSpline() { return m_spline; }
    const OxNaturalSpline& getSpline() const { return m_spline; }
    Q_INVOKABLE OxWarpen* getWarpen() const;
    void setWarpen(OxWarpen* warpen);

    OX_SAVES_SECTIONS

    enum ZoneSection : short { SectionSpline = 160 };

private:
    OxNaturalSpline m_spline;
    QPointer<OxWarpen> m_warpen;
};
