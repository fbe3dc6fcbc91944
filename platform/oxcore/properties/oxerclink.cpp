/*
 * Feeds a driving property's value into the property this controller acts on. Changes to the
 * driver, type, scalar, addend or active flag are passed on through the changed signal, and apply
 * computes the result on request for a given time. Loading restores the plain fields first, while
 * the driver arrives separately through setPointer.
 */
#include "oxerclink.h"
#include "oxreaderror.h"

#include "oxassertcast.h"
#include "oxinfile.h"
#include "oxnumericproperty.h"
#include "oxoutfile.h"

OxERCLink::OxERCLink(int type, OxNumericProperty* property, float scalar, float addend)
    : m_type(type), m_scalar(scalar), m_addend(addend)
{
    setProperty(property);
}

OxERCLink::OxERCLink(OxNumericProperty* property, float scalar, float addend) : OxERCLink(DeltaAdd, property, scalar, addend) {}

OxERCLink::~OxERCLink() = default;

void OxERCLink::setType(int type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit changed();
}

bool OxERCLink::setProperty(OxNumericProperty* property)
{
    if (property == m_driver)
        return true;
    OxProperty* controlled = getControlledProperty();
    // Checked before anything is altered, so a refused driver leaves the old one connected.
    // Accepting it would close a loop in which the property depends on itself.
    if (property && controlled && property->dependsOn(controlled))
        return false;
    // Dropping the stored connection stops the former driver from signalling through this link; a
    // null property simply detaches it.
    disconnect(m_driverConnection);
    m_driver = property;
    if (property)
        m_driverConnection = connect(property, &OxProperty::currentValueChanged, this, &OxPropertyController::changed);
    emit changed();
    return true;
}

void OxERCLink::setScalar(float scalar)
{
    m_scalar = scalar;
    emit changed();
}

void OxERCLink::setAddend(float addend)
{
    m_addend = addend;
    emit changed();
}

void OxERCLink::setActive(bool active)
{
    m_active = active;
    emit changed();
}

OxProperty* OxERCLink::getDriver() const
{
    return m_driver;
}

double OxERCLink::apply(double value, OxTime time) const
{
    // The driver is a QPointer, so a destroyed driver reads as null and the value passes through
    // unchanged.
    if (!m_active || !m_driver)
        return value;
    // With driver 10, scalar 0.5 and addend 2, t is 7; a value of 21 then becomes 28 for Plus, 14
    // for Minus and 3 for DivideBy.
    const double t = m_driver->getDoubleValue(time) * double(m_scalar) + double(m_addend);
    switch (m_type) {
    case DeltaAdd:
    case Plus:
        return value + t;
    case Minus:
        return value - t;
    case Times:
        return value * t;
    case DivideBy:
        return t != 0.0 ? value / t : value;
    case DivideInto:
        return value != 0.0 ? t / value : value;
    default:
        return value;
    }
}

void OxERCLink::save(OxOutFile* file)
{
    OxPropertyController::save(file);
    file->startSection(SectionLink);
    file->writeInt(m_type);
    file->writeFloat(m_scalar);
    file->writeFloat(m_addend);
    file->writeBool(m_active);
    file->writeBool(m_autoOverride);
    file->endSection();
    file->writePointerSection(SectionDriver, m_driver, 0);
}

bool OxERCLink::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionLink:
        m_type = file->readInt();
        m_scalar = file->readFloat();
        m_addend = file->readFloat();
        m_active = file->readBool();
        m_autoOverride = file->readBool();
        return true;
    case SectionDriver:
        // Only consumes the reference; setPointer receives the object itself.
        file->readPointer();
        return true;
    default:
        return OxPropertyController::loadSection(file, id);
    }
}

void OxERCLink::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionDriver) {
        OxPropertyController::setPointer(file, id, index, object);
        return;
    }
    // Goes through setProperty so that a loaded driver gets the same loop check and signal
    // connection as one set by hand.
    if (!setProperty(OxAssertCast<OxNumericProperty>(object)))
        throw OxReadError(QStringLiteral("The link \"%1\" would make a property drive itself").arg(getName()));
}
