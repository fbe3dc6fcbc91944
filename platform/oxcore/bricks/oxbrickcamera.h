#pragma once

#include "oxbasiccamera.h"
#include "oxdefaultbrickuser.h"

// A camera whose imager and atmosphere shaders are brick networks, issued
// with the camera's render globals.
class OXCORE_EXPORT OxBrickCamera : public OxBasicCamera, public OxDefaultBrickUser {
    Q_OBJECT
public:
    enum SetIndex { ImagerSet = 0, AtmosphereSet = 1 };

    Q_INVOKABLE OxBrickCamera();

    // The element's name, under the one name both halves answer to.
    using OxDefaultBrickUser::getName;
    using OxDefaultBrickUser::setName;
    IOxBrickUser* createNewUser() override;
    QString getSetupExtension() const override { return QStringLiteral("nbcam"); }
    QString getTypeName() const override { return tr("Camera"); }
    QList<IOxBrickUser*> getSceneUsers() const override;

    void setRenderGlobals(const OxRenderSettings& settings) override;

    void getAttributes(OxSettings* settings) override;
    OxElement* setAttributes(const OxSettings* settings) override;
    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    enum BrickCameraSection : short { SectionBricks = 0x4B00 };

Q_SIGNALS:
    void brickAdded(OxShaderBrick* brick);
    void brickRemoved(OxShaderBrick* brick);

protected:
    void emitBrickAdded(OxShaderBrick* brick) override { emit brickAdded(brick); }
    void emitBrickRemoved(OxShaderBrick* brick) override { emit brickRemoved(brick); }
};
