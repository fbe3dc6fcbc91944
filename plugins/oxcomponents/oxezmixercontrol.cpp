/*
 * Turns a mixer weight into a property value and stores what the control needs to be loaded again.
 * save() writes the image, the property reference with its scale, and the position as separate
 * sections, and loadSection() reads each one's fields in the order they were written. The
 * reference itself arrives through setPointer().
 */
#include "oxezmixercontrol.h"

#include "oxassertcast.h"
#include "oxezmixer.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"

#include <QBuffer>

OxEzMixerControl::OxEzMixerControl() : OxBase(nullptr, QString()) {}

OxFloatProperty* OxEzMixerControl::getProperty() const
{
    return m_property.data();
}

void OxEzMixerControl::setProperty(OxFloatProperty* property)
{
    if (m_property != property)
        m_property = property;
    // Runs even when the same property is passed again, so the call also resets the scale.
    m_scale = 1.0f;
}

void OxEzMixerControl::setPosition(int x, int y)
{
    m_x = x;
    m_y = y;
}

void OxEzMixerControl::applyWeight(float weight)
{
    // A locked property keeps its value. Scale 0.5 at weight 0.5 sets 0.25.
    if (m_property && !m_property->isLocked())
        m_property->setValue(float(static_cast<long double>(m_scale) * weight));
}

void OxEzMixerControl::removeFromMixer()
{
    if (m_mixer)
        m_mixer->removeControl(this);
}

void OxEzMixerControl::save(OxOutFile* file)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    m_image.save(&buffer, "PNG", -1);
    file->writeByteArraySection(SectionImage, bytes);
    file->startSection(SectionProperty);
    file->writePointer(m_property.data(), 0);
    file->writeFloat(m_scale);
    file->endSection();
    file->startSection(SectionPosition);
    file->writeInt(m_x);
    file->writeInt(m_y);
    file->endSection();
}

bool OxEzMixerControl::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionImage: {
        QByteArray bytes;
        file->readByteArray(bytes);
        m_image = QImage::fromData(bytes, "PNG");
        return true;
    }
    case SectionProperty:
        // Must stay ahead of readFloat(), since the scale follows the pointer in the section.
        file->readPointer();
        file->readFloat(m_scale);
        return true;
    case SectionPosition:
        file->readInt(m_x);
        file->readInt(m_y);
        return true;
    default:
        return OxBase::loadSection(file, id);
    }
}

void OxEzMixerControl::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionProperty) {
        OxBase::setPointer(file, id, index, object);
        return;
    }
    try {
        m_property = OxAssertCast<OxFloatProperty>(object);
    } catch (const OxReadError&) {
        // A failed cast leaves m_property as it was and only marks the control.
        m_damaged = true;
    }
}

void OxEzMixerControl::postLoadFile(OxInFile*) {}
