#pragma once

#include "oxmaterial.h"

class OxBoolProperty;
class OxColorProperty;
class OxEnumProperty;
class OxFloatProperty;
class OxImageProperty;

// The standard material: diffuse, ambient, specular, reflection and
// refraction colours with strengths, glossiness, lighting model, bump and
// displacement, a normal map, index of refraction, base opacity and the
// tiling of its maps; the colours, bump, displacement and opacity take a
// texture map.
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
    // The maps of the strengths and of the refraction colour, and that colour.
    Q_INVOKABLE OxTexture* getDiffuseValueMap() const;
    Q_INVOKABLE OxTexture* getAmbientValueMap() const;
    Q_INVOKABLE OxTexture* getSpecularValueMap() const;
    Q_INVOKABLE OxTexture* getReflectionValueMap() const;
    Q_INVOKABLE OxTexture* getRefractionValueMap() const;
    Q_INVOKABLE OxTexture* getRefractionColorMap() const;
    Q_INVOKABLE OxTexture* getDisplacementMap() const;
    Q_INVOKABLE OxTexture* getGlossinessValueMap() const;
    Q_INVOKABLE QColor getRefractionColor() const;

    Q_INVOKABLE OxColorProperty* getDiffuseColorControl() const { return m_diffuseColor; }
    Q_INVOKABLE OxFloatProperty* getDiffuseStrengthControl() const { return m_diffuseStrength; }
    Q_INVOKABLE OxColorProperty* getAmbientColorControl() const { return m_ambientColor; }
    Q_INVOKABLE OxFloatProperty* getAmbientStrengthControl() const { return m_ambientStrength; }
    Q_INVOKABLE OxColorProperty* getSpecularColorControl() const { return m_specularColor; }
    Q_INVOKABLE OxFloatProperty* getSpecularStrengthControl() const { return m_specularStrength; }
    Q_INVOKABLE OxFloatProperty* getGlossinessControl() const { return m_glossiness; }
    Q_INVOKABLE OxColorProperty* getReflectionColorControl() const { return m_reflectionColor; }
    Q_INVOKABLE OxFloatProperty* getReflectionStrengthControl() const { return m_reflectionStrength; }
    Q_INVOKABLE OxColorProperty* getRefractionColorControl() const { return m_refractionColor; }
    Q_INVOKABLE OxFloatProperty* getRefractionStrengthControl() const { return m_refractionStrength; }
    Q_INVOKABLE OxFloatProperty* getIndexOfRefractionControl() const { return m_ior; }
    Q_INVOKABLE OxFloatProperty* getBumpControl() const { return m_bumpStrength; }
    Q_INVOKABLE OxFloatProperty* getBumpMinControl() const { return m_bumpMin; }
    Q_INVOKABLE OxFloatProperty* getBumpMaxControl() const { return m_bumpMax; }
    Q_INVOKABLE OxFloatProperty* getDisplacementControl() const { return m_displacement; }
    Q_INVOKABLE OxFloatProperty* getDisplacementMinControl() const { return m_displacementMin; }
    Q_INVOKABLE OxFloatProperty* getDisplacementMaxControl() const { return m_displacementMax; }
    // A tangent-space normal map; no image, no normal mapping.
    Q_INVOKABLE OxImageProperty* getNormalValueMapControl() const { return m_normalMap; }
    Q_INVOKABLE OxFloatProperty* getOpacityControl() const { return m_baseOpacity; }
    // Whether the specular highlight fades with the opacity.
    Q_INVOKABLE OxBoolProperty* getMultThroughOpacityControl() const { return m_multThroughOpacity; }
    // The lighting model: "Plastic", "Metallic", "Skin", "Glossy (Plastic)",
    // "Matte", "Glossy (Metallic)".
    Q_INVOKABLE OxEnumProperty* getSurfaceTypeControl() const { return m_surfaceType; }
    // How often the maps repeat across the surface, and their shift.
    Q_INVOKABLE OxFloatProperty* getHorizontalTilesControl() const { return m_horizontalTiles; }
    Q_INVOKABLE OxFloatProperty* getVerticalTilesControl() const { return m_verticalTiles; }
    Q_INVOKABLE OxFloatProperty* getHorizontalOffsetControl() const { return m_horizontalOffset; }
    Q_INVOKABLE OxFloatProperty* getVerticalOffsetControl() const { return m_verticalOffset; }

    // The renderer's "oxdefault" surface with this material's strengths and
    // colour map, and a "bumpy" displacement when the bump map is in use.
    void setShader(const OxRenderSettings& settings) override;
    // The same surface, baking into the material's bake file.
    void setBakeShader(const OxBakerSettings& settings) override;

private:
    // The surface and its displacement; with `bake`, the surface bakes too.
    void issueShaders(const OxRenderSettings& settings, const OxBakerSettings* bake) const;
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
    OxColorProperty* m_refractionColor;
    OxFloatProperty* m_refractionStrength;
    OxFloatProperty* m_displacement;
    OxFloatProperty* m_displacementMin;
    OxFloatProperty* m_displacementMax;
    OxImageProperty* m_normalMap;
    OxBoolProperty* m_multThroughOpacity;
    OxEnumProperty* m_surfaceType;
    OxFloatProperty* m_horizontalTiles;
    OxFloatProperty* m_verticalTiles;
    OxFloatProperty* m_horizontalOffset;
    OxFloatProperty* m_verticalOffset;
};
