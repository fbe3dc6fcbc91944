#pragma once

#include "oxbasiccamera.h"
#include "oxbrickuserelement.h"

// A camera whose imager and atmosphere shaders are brick networks, issued
// with the camera's render globals.
class OXCORE_EXPORT OxBrickCamera : public OxBrickUserElement<OxBrickCamera, OxBasicCamera> {
    Q_OBJECT
public:
    enum SetIndex { ImagerSet = 0, AtmosphereSet = 1 };

    Q_INVOKABLE OxBrickCamera();

    IOxBrickUser* createNewUser() override;
    QString getSetupExtension() const override { return QStringLiteral("nbcam"); }
    QString getTypeName() const override { return tr("Camera"); }
    QList<IOxBrickUser*> getSceneUsers() const override;

    void setRenderGlobals(const OxRenderSettings& settings) override;

Q_SIGNALS:
    void brickAdded(OxShaderBrick* brick);
    void brickRemoved(OxShaderBrick* brick);
};
