#pragma once

#include "ox3dmouse_export.h"
#include "ox3dmousemotion.h"

#include <QObject>

// The device's motion sensor: the last motion it reported, read after each
// sensorInput(). The reads throw Ox3DMouseError when the driver fails them.
class OX3DMOUSE_EXPORT Ox3DMouseSensor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Ox3DMouseRotation getRotation() const;
    Ox3DMouseTranslation getTranslation() const;
    // Takes a motion from the driver and announces it.
    void report(const Ox3DMouseRotation& rotation, const Ox3DMouseTranslation& translation);

Q_SIGNALS:
    void sensorInput();

private:
    Ox3DMouseRotation m_rotation;
    Ox3DMouseTranslation m_translation;
};
