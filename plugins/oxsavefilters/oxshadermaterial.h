#pragma once

#include "oxmaterial.h"
#include "oxtsharedpointer.h"

#include <memory>

class OxColorProperty;
class OxFloatProperty;
class OxRSLShader;
class OxSettings;

// A material whose look at render time comes from the shaders that its
// definition script attaches. It keeps a name, a diffuse colour and an
// opacity with their maps for the viewport's preview, and the definition
// file; the shaders are emitted in list order in every pass.
class OxShaderMaterial : public OxMaterial {
    Q_OBJECT
public:
    OxShaderMaterial();
    explicit OxShaderMaterial(const QString& definitionFile);
    ~OxShaderMaterial() override;

    void setShader(const OxRenderSettings& settings) override;
    void setBakeShader(const OxBakerSettings& settings) override;
    void setTextureConvertShader(const OxTextureConvertorSettings& settings) override;
    void getAllMaps(QList<OxTexture*>& maps) const override;
    void setGLMat(const OxDrawStyle& style) const override;
    void unsetGLMat(const OxDrawStyle& style) const override;

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void postLoadFile(OxInFile* file) override;
    enum ShaderMaterialSection : short {
        SectionMaterialName = 33,
        SectionProperties = 34,
        SectionDefinitionFile = 35,
        SectionShaders = 36
    };
    enum PropertyIndex : short { DiffuseIndex = 48, OpacityIndex = 49 };

public Q_SLOTS:
    // Presets give a rebuilt material the old one's values.
    void copyFrom(const OxElement* other) override;
    OxElement* setAttributes(const OxSettings* settings) override;
    void getAttributes(OxSettings* settings) override;
    void setMaterialName(QString name);
    QString getMaterialName() const override;
    void setDefinitionFile(QString definitionFile, bool doOverride = false, bool runScript = true);
    QString getDefinitionFile() const;
    bool addShader(OxRSLShader* shader);
    int getNumShaders() const;
    OxRSLShader* getShader(int index) const;
    bool removeShader(OxRSLShader* shader);
    void setDiffuseColor(QColor color);
    void setColorMap(OxTexture* img);
    void setBaseOpacity(float val);
    void setOpacityMap(OxTexture* img);
    virtual void setNeedsTangentSpaceParams(bool onoff);
    OxColorProperty* getDiffuseProperty() const;
    QColor getDiffuseColor() const override;
    bool isColorMappable() const;
    OxTexture* getColorMap() const override;
    OxFloatProperty* getOpacityProperty() const;
    float getBaseOpacity() const override;
    bool isOpaque() const;
    bool isOpacityMappable() const;
    OxTexture* getOpacityMap() const override;
    bool needsTangentSpaceParams() const;
    // Every texture the properties map or hold as an image, each once.
    virtual void getAllImages(QList<OxTexture*>& images) const;
    bool allowsAutoBake() const override;
    void unsetRender(const OxRenderSettings& settings) override;

Q_SIGNALS:
    void settingsChanged();

private:
    void createDefaultProperties();
    void connectPropertyChanges();
    void runDefinition(const QString& file);
    template <class Settings> void setShaders(const Settings& settings, bool clearDisplacement);

    struct Private;
    std::unique_ptr<Private> d;
};
