#pragma once

#include "oxcamera.h"

// The camera the application creates for users and views.
class OXCORE_EXPORT OxBasicCamera : public OxCamera {
    Q_OBJECT
public:
    explicit OxBasicCamera(int type = Perspective, bool isViewCamera = false);
    OxBasicCamera(int type, const QString& name, const QString& label);

    Q_INVOKABLE bool isViewCamera() const { return m_viewCamera; }

private:
    bool m_viewCamera;
};
