#pragma once

#include "oxboolproperty.h"
#include "oxdescribedbrick.h"

#include <QPointer>

// "Ray Marcher": marches along the viewing ray, evaluating the density
// network fed into it at every step, and with "Self Shadow" and "Detect
// Shadows" on also marches towards each light through a shadow function of
// its own. Its three scopes are the shadow march (0), the density at a step
// (1) and the result (2).
class OxRayMarcherBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxRayMarcherBrick();

public:
    // The shadow function, opened up to its march loop.
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    OxShaderString* getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                            int scope) const override;
    // The marcher sets nothing on the renderer.
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;

private:
    OxBoolProperty* addShadowSwitch(const QString& name);
    QString marchOpening(const QStringList& varCallNames, const QStringList& varArgNames) const;

    // Unique per brick, so two marchers in one shader do not clash; never saved.
    const QString m_shadowFunction;
    QPointer<OxBoolProperty> m_selfShadow;
    QPointer<OxBoolProperty> m_detectShadows;
};
