#pragma once

#include "oxdescribedbrick.h"

#include <memory>

class OxBoolProperty;
class OxEnumProperty;

// The "Altitude" brick: the world height of a point as a fraction between a
// lower and an upper bound, optionally squared; the bounds default to the
// scene's or to the object's extent.
class OxAltitudeBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxAltitudeBrick();
    ~OxAltitudeBrick() override;

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    enum AltitudeSection : short { SectionMembers = 768 };

public Q_SLOTS:
    // Points the bounds' default expressions at the chosen space; a scene being
    // loaded keeps the stored ones.
    virtual void valueChanged();
    virtual OxBoolProperty* getIsSquaredProperty();
    virtual OxEnumProperty* getTypeSelectorProperty();

private:
    // The member section, in order.
    enum AltitudeMember { Point, Min, Max, Altitude, SpaceSelector, Squared };
    struct Members;
    void connectSquared();
    std::unique_ptr<Members> m;
};
