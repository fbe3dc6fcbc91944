#pragma once

#include "oxbasiccamera.h"

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

class OxDrawStyle;
class OxRenderSettings;
class OxRSLShader;
class OxSettings;

// A camera whose render set-up its shaders and its own render-time script
// extend: imager shaders go out with the projection, all others with the
// render globals, and the script may declare tokens and set the display,
// hider and options. A definition script sets it up.
class OxShaderCamera : public OxBasicCamera {
    Q_OBJECT
public:
    OxShaderCamera();
    explicit OxShaderCamera(const QString& definitionFile);
    ~OxShaderCamera() override;

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void postLoadFile(OxInFile* file) override;
    enum ShaderCameraSection : short {
        SectionCameraName = 80,
        SectionDefinitionFile = 81,
        SectionRenderTimeFile = 82,
        SectionShaders = 83
    };

    void setProjection(const OxRenderSettings& settings, float width, float height) override;
    void setRenderGlobals(const OxRenderSettings& settings) override;

    // The avatar in grey wire lines at the camera's place; the viewport
    // drawer leaves views that look through the camera out.
    bool drawsItself() const override { return true; }
    void draw(const OxDrawStyle& style) const override;
    // The application style's pixmap for shader cameras.
    QPixmap getIcon() const;

public Q_SLOTS:
    OxElement* setAttributes(const OxSettings* settings) override;
    void getAttributes(OxSettings* settings) override;
    void setCameraName(QString name);
    QString getCameraName() const;
    void setDefinitionFile(QString definitionFile, bool doOverride = false, bool runScript = true);
    QString getDefinitionFile() const;
    bool setRenderTimeFile(QString renderTimeFile);
    QString getRenderTimeFile() const;
    bool addShader(OxRSLShader* shader);
    int getNumShaders() const;
    OxRSLShader* getShader(int index) const;
    bool removeShader(OxRSLShader* shader);

    // Render time: only while the camera's own render-time script runs.
    void declare(QStringList tokens, QStringList types);
    void setDisplay(QString name, QString type, QString mode, QStringList tokens, QVariantList params);
    void setHider(QString type, QStringList tokens, QVariantList params);
    void setOption(QString option, QStringList tokens, QVariantList params);

Q_SIGNALS:
    // A value the camera's viewport drawing depends on changed.
    void drawnDataChanged();

private:
    struct Private;
    void runDefinition(const QString& file);
    void makeConnections();
    void emitShaders(const OxRenderSettings& settings, bool imagers);
    void runRenderTimeScript();

    std::unique_ptr<Private> d;
};
