#pragma once

#include "oxbox3.h"
#include "oxlight.h"
#include "oxvec3.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <memory>

class OxBakerSettings;
class OxCamera;
class OxColorProperty;
class OxDrawStyle;
class OxFloatProperty;
class OxRenderSettings;
class OxRSLShader;
class OxSettings;
class OxTextureConvertorSettings;

// A light whose illumination at render time comes from the shaders its
// definition script attaches. It is one of five kinds; distant and spot
// lights set up the view of their shadow-map pass. Display properties tune
// how the viewport shows a spot light's cone and a point light's sphere.
class OxShaderLight : public OxLight {
    Q_OBJECT
public:
    enum LightType { NullLight = 0, AmbientLight = 1, PointLight = 2, DistantLight = 3, SpotLight = 4 };
    Q_ENUM(LightType)

    OxShaderLight();
    OxShaderLight(const QString& definitionFile, LightType type);
    ~OxShaderLight() override;

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void postLoadFile(OxInFile* file) override;

    enum ShaderLightSection : short {
        SectionLightName = 80,
        SectionLightType = 81,
        SectionProperties = 82,
        SectionDefinitionFile = 83,
        SectionShaders = 84,
        SectionFocalDistance = 85,
        SectionDisplayPersistence = 86,
        SectionLocalShaderSpace = 87
    };
    enum PropertyIndex : short { ColorIndex = 18, IntensityIndex = 19 };

public Q_SLOTS:
    OxElement* setAttributes(const OxSettings* settings) override;
    void getAttributes(OxSettings* settings) override;
    void setLightName(QString name);
    QString getLightName() const;
    void setLightType(LightType type);
    // A stored type the light does not know is warned about and read as a
    // null light.
    static LightType storedLightType(int stored);
    LightType getLightType() const;
    void setUseLocalShaderSpace(bool onOff);
    bool usesLocalShaderSpace() const;
    void setDefinitionFile(QString definitionFile, bool doOverride = false, bool runScript = true);
    QString getDefinitionFile() const;
    bool addShader(OxRSLShader* shader);
    int getNumShaders() const;
    OxRSLShader* getShader(int index) const;
    bool removeShader(OxRSLShader* shader);
    OxColorProperty* getColorControl() const;
    OxFloatProperty* getIntensityControl() const;
    float getIntensity() const override;
    QColor getDiffuseColor() const override;
    bool isDirectional() const override;
    bool isOn() const override;
    QString getShadowMapPath() const;
    bool canViewThrough() const override;
    void setFocalDistance(double distance);
    double getFocalDistance() const;
    // Lights the viewport by type while the light is on, and puts back what
    // GL lights do by default.
    bool setsGLLighting() const override { return true; }
    void setGLLighting() override;
    void unsetGLLighting() override;
    // Looks through a distant or spot light: projection and view of the
    // accumulation pass `pass`.
    void setGL(int width, int height, QRect view, int pass = 0, int totalPasses = 1, bool depthOfField = false) override;
    // Turns a distant or spot light to look at `pos`, focused there.
    void aimAt(OxVec3 pos);
    // Moves a distant or spot light back along its axis until `box` fills
    // its view.
    void frame(OxBox3 box, float aspect);
    // Draws the avatar in wire lines (in the pick pass solid in the pick
    // colour), and when selected or persistently shown a spot light's cone
    // or a point light's sphere.
    bool drawsItself() const override { return true; }
    void draw(const OxDrawStyle& style) const override;
    // The application style's pixmap for the light's kind.
    QPixmap getIcon() const;
    double getNearClippingPlane() const;
    double getFarClippingPlane() const;
    // A spot light's "Spread Angle", 60 without one; 0 for other lights.
    float getSpreadAngle() const override;
    // Both do nothing: the shaders make their own shadow maps.
    void setGLShadow(int pass, int totalPasses, int* shadowMapSize = nullptr);
    void unsetGLShadow();

    void create(const OxRenderSettings& settings, const QString& shadowMap) override;
    void bakeCreate(const OxBakerSettings& settings, const QString& shadowMap) override;
    void textureConvertCreate(const OxTextureConvertorSettings& settings, const QString& shadowMap);
    void setShadowTransform(const OxRenderSettings& settings, const OxCamera* camera) override;
    void setShadowTransform(const OxBakerSettings& settings, const OxCamera* camera) override;

    // The diameter of a point light's sphere, computed from the fall-off
    // properties while "Decay" is above 0.
    bool hasComputedSphereDiameter() const;

Q_SIGNALS:
    // A value the light's viewport drawing depends on changed.
    void drawnDataChanged();

private Q_SLOTS:
    void onShaderFallOffChanged();
    void onPointShaderFallOffChanged();
    void onSpotShaderFallOffChanged();
    void onVisibilityChanged();

private:
    struct Private;
    void createProperties();
    void findScriptProperties(bool loading);
    void findDisplayProperties();
    void applyDisplayVisibility();
    void makeConnections();
    void runDefinition(const QString& file);
    template <class Settings> void emitShaders(const Settings& settings, const QString& shadowMap);
    void issueShadowTransform(const OxRenderSettings& settings) const;
    void drawCone() const;
    void drawSphere() const;

    std::unique_ptr<Private> d;
};
