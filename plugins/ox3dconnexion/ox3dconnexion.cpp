/*
 * Presents the 3D mouse to the application as a device and passes settings to and from the
 * Ox3DConnexionDevice it owns. The options frame is given that same object.
 */
#include "ox3dconnexion.h"

#include "ox3dconnexiondevice.h"
#include "ox3dconnexionframe.h"

Ox3DConnexion::Ox3DConnexion() : m_device(std::make_unique<Ox3DConnexionDevice>()) {}

// Defined here, where Ox3DConnexionDevice is a complete type, because unique_ptr needs that to
// delete it.
Ox3DConnexion::~Ox3DConnexion() = default;

OxDeviceFrame* Ox3DConnexion::createOptionsFrame()
{
    return new Ox3DConnexionFrame(m_device.get());
}

void Ox3DConnexion::setSettings(OxSettings* settings)
{
    m_device->setSettings(settings);
}

QString Ox3DConnexion::getName() const
{
    return QStringLiteral("3D Connexion");
}

QString Ox3DConnexion::getDescription() const
{
    return QStringLiteral("This device provides support for Oxa 3D 3D Mouse devices. The 3D Mouse can be used to "
                          "manipulate cameras or items in the Nuvora scene.");
}

void Ox3DConnexion::getSettings(OxSettings* settings)
{
    m_device->getSettings(settings);
}

void Ox3DConnexion::getDefaultSettings(OxSettings* settings)
{
    m_device->getDefaultSettings(settings);
}
