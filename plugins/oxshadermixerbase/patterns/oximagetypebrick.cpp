/*
 * Keeps the image parameter's property in step with the type selector: a new value exchanges the
 * property, lets the subclass adapt and then signals the change.
 */
#include "oximagetypebrick.h"

#include "oximageparamtype.h"
#include "oxundostacklock.h"

OxImageTypeBrick::OxImageTypeBrick(const OxBrickDescription& description) : OxDescribedBrick(description)
{
    OxUndoStackLock lock;
    m_type = OxImageParamType::addTypeSelector(this);
    watchType();
}

void OxImageTypeBrick::watchLoadedType(OxBase* previous)
{
    // Cuts every connection from the replaced selector to this brick, so that it can no longer
    // trigger an exchange.
    if (previous)
        disconnect(previous, nullptr, this, nullptr);
    watchType();
}

void OxImageTypeBrick::imageTypeChanged(int type)
{
    Q_UNUSED(type)
}

void OxImageTypeBrick::watchType()
{
    if (m_type)
        connect(m_type, &OxProperty::currentValueChanged, this, &OxImageTypeBrick::typeChanged, Qt::UniqueConnection);
}

// A chosen map and the property's settings survive the change of type.
void OxImageTypeBrick::typeChanged()
{
    if (!m_type)
        return;
    const int type = m_type->getValue();
    // When nothing was exchanged, the subclass is not called and no signal goes out.
    if (!OxImageParamType::exchange(this, m_image, type))
        return;
    imageTypeChanged(type);
    emit paramRemoved();
    emit paramAdded();
    emit invalidateFiles();
}
