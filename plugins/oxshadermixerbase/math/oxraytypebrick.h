#pragma once

#include "oxselectorbrick.h"

// The "Ray Is" brick: 1 when the ray being shaded is of the chosen type, else 0.
class OxRayTypeBrick : public OxSelectorBrick {
    Q_OBJECT
public:
    OxRayTypeBrick();

    enum RayTypeSection : short { SectionMembers = 48 };

public Q_SLOTS:
    int type() const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
};
