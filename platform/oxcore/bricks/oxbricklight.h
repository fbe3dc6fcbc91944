#pragma once

#include "oxbrickuserelement.h"
#include "oxlight.h"

// A light whose light source is a brick network rooted at a light or area
// light brick. Shadow bricks read its shadow-map file, shadow type and light type.
class OXCORE_EXPORT OxBrickLight : public OxBrickUserElement<OxBrickLight, OxLight> {
    Q_OBJECT
public:
    explicit OxBrickLight(const QString& name = QString());

    // The shadow map the current pass made for the light, or empty.
    Q_INVOKABLE QString getShadowMapPath() const { return m_shadowMapPath; }
    // The root brick's OxBrickSet::LightType; NoLight without a root.
    Q_INVOKABLE int getLightType() const;
    bool isDirectional() const override;
    float getSpreadAngle() const override;

    IOxBrickUser* createNewUser() override;
    QString getSetupExtension() const override { return QStringLiteral("nblight"); }
    QString getTypeName() const override { return tr("Light"); }
    QList<IOxBrickUser*> getSceneUsers() const override;

    // Issues the network, or the base's light without one.
    void create(const OxRenderSettings& settings, const QString& shadowMap) override;

Q_SIGNALS:
    void brickAdded(OxShaderBrick* brick);
    void brickRemoved(OxShaderBrick* brick);

private:
    QString m_shadowMapPath;
};
