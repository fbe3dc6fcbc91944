#include "ox3dmousesensor.h"

#include "ox3dmouseerror.h"
#include "ox3dmousefeeder.h"

Ox3DMouseRotation Ox3DMouseSensor::getRotation() const
{
    if (Ox3DMouseFeeder::readsFail())
        throw Ox3DMouseError("the sensor's rotation could not be read");
    return m_rotation;
}

Ox3DMouseTranslation Ox3DMouseSensor::getTranslation() const
{
    if (Ox3DMouseFeeder::readsFail())
        throw Ox3DMouseError("the sensor's translation could not be read");
    return m_translation;
}

void Ox3DMouseSensor::report(const Ox3DMouseRotation& rotation, const Ox3DMouseTranslation& translation)
{
    m_rotation = rotation;
    m_translation = translation;
    emit sensorInput();
}
