#pragma once

#include "oxmaterial.h"

class OxColorProperty;
class OxFloatProperty;

// The standard material: diffuse, ambient, specular and reflection colours
// with strengths, glossiness, bump, index of refraction and base opacity;
// six of the channels take a texture map.
class OXCORE_EXPORT OxDefaultMaterial : public OxMaterial {
    Q_OBJECT
public:
    explicit OxDefaultMaterial(const QString& name = QString());

    QColor getDiffuseColor() const override;
    Q_INVOKABLE void setDiffuseColor(const QColor& color);
    Q_INVOKABLE float getDiffuseStrength() const;
    Q_INVOKABLE void setDiffuseStrength(float strength);
    Q_INVOKABLE QColor getAmbientColor() const;
    Q_INVOKABLE void setAmbientColor(const QColor& color);
    Q_INVOKABLE float getAmbientStrength() const;
    Q_INVOKABLE void setAmbientStrength(float strength);
    Q_INVOKABLE QColor getSpecularColor() const;
    Q_INVOKABLE void setSpecularColor(const QColor& color);
    Q_INVOKABLE float getSpecularStrength() const;
    Q_INVOKABLE void setSpecularStrength(float strength);
    Q_INVOKABLE float getGlossinessStrength() const;
    Q_INVOKABLE void setGlossinessStrength(float glossiness);
    Q_INVOKABLE QColor getReflectionColor() const;
    Q_INVOKABLE void setReflectionColor(const QColor& color);
    Q_INVOKABLE float getReflectionStrength() const;
    Q_INVOKABLE void setReflectionStrength(float strength);
    Q_INVOKABLE float getBumpStrength() const;
    Q_INVOKABLE void setBumpStrength(float strength);
    Q_INVOKABLE float getBumpMin() const;
    Q_INVOKABLE void setBumpMin(float value);
    Q_INVOKABLE float getBumpMax() const;
    Q_INVOKABLE void setBumpMax(float value);
    Q_INVOKABLE float getIndexOfRefraction() const;
    Q_INVOKABLE void setIndexOfRefraction(float ior);
    float getBaseOpacity() const override;
    Q_INVOKABLE void setBaseOpacity(float opacity);

    // Maps; null removes one.
    OxTexture* getColorMap() const override;
    Q_INVOKABLE void setColorMap(OxTexture* texture);
    OxTexture* getOpacityMap() const override;
    Q_INVOKABLE void setOpacityMap(OxTexture* texture);
    Q_INVOKABLE OxTexture* getBumpMap() const;
    Q_INVOKABLE void setBumpMap(OxTexture* texture);
    Q_INVOKABLE OxTexture* getReflectionMap() const;
    Q_INVOKABLE void setReflectionMap(OxTexture* texture);
    Q_INVOKABLE OxTexture* getAmbientMap() const;
    Q_INVOKABLE void setAmbientMap(OxTexture* texture);
    Q_INVOKABLE OxTexture* getSpecularMap() const;
    Q_INVOKABLE void setSpecularMap(OxTexture* texture);

    Q_INVOKABLE OxColorProperty* getDiffuseColorControl() const { return m_diffuseColor; }
    Q_INVOKABLE OxFloatProperty* getOpacityControl() const { return m_baseOpacity; }

    // The renderer's "oxdefault" surface with this material's strengths and
    // colour map, and a "bumpy" displacement when the bump map is in use.
    void setShader(const OxRenderSettings& settings) override;

private:
    OxColorProperty* addColor(const QString& name, QRgb value);
    OxFloatProperty* addStrength(const QString& name, float value, float min, float max, bool mappable = false);
    OxColorProperty* m_diffuseColor;
    OxFloatProperty* m_diffuseStrength;
    OxColorProperty* m_ambientColor;
    OxFloatProperty* m_ambientStrength;
    OxColorProperty* m_specularColor;
    OxFloatProperty* m_specularStrength;
    OxFloatProperty* m_glossiness;
    OxColorProperty* m_reflectionColor;
    OxFloatProperty* m_reflectionStrength;
    OxFloatProperty* m_bumpStrength;
    OxFloatProperty* m_bumpMin;
    OxFloatProperty* m_bumpMax;
    OxFloatProperty* m_ior;
    OxFloatProperty* m_baseOpacity;
};
