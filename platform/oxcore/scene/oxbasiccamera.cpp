/*
 * Sets up cameras; one made with a name and label is not a view camera.
 */
#include "oxbasiccamera.h"

OxBasicCamera::OxBasicCamera(int type, bool isViewCamera) : OxCamera(QString(), type), m_viewCamera(isViewCamera) {}

OxBasicCamera::OxBasicCamera(int type, const QString& name, const QString& label) : OxCamera(name, type), m_viewCamera(false)
{
    setLabel(label);
}
