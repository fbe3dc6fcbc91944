/*
 * Holds one counted reference to a texture and carries it through edits, undo, files and settings.
 * Every change of the pointer ends in assign, which keeps the count right; setValue wraps it in
 * changeValueState, while undo and loading call it directly. In a file the texture is a pointer
 * section: loadSection consumes the reference and setPointer receives the object.
 */
#include "oximageproperty.h"

#include "oxassertcast.h"
#include "oximagemgr.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxpropertysettings.h"
#include "oxtexture.h"

OxImageProperty::OxImageProperty(const QString& name, bool isUserProperty) : OxProperty(name, false, isUserProperty) {}

OxImageProperty::~OxImageProperty()
{
    // Gives back the reference held on the texture.
    assign(nullptr);
}

QString OxImageProperty::getWidgetClass() const
{
    return QStringLiteral("OxImagePropertyWgt");
}

void OxImageProperty::assign(OxTexture* texture)
{
    // The new texture is referenced before the old one is released: if both are the same and this
    // is its last reference, the other order would drop the count to zero first.
    if (texture)
        texture->ref();
    if (m_texture)
        m_texture->unref();
    m_texture = texture;
}

void OxImageProperty::setValue(OxTexture* texture)
{
    if (texture == m_texture)
        return;
    changeValueState([&] { assign(texture); });
}

// The undo record keeps the texture alive through a shared pointer in the variant.
QVariant OxImageProperty::getUndoState() const
{
    return QVariant::fromValue(OxTSharedPointer<OxTexture>(m_texture));
}

void OxImageProperty::setUndoState(const QVariant& state)
{
    // The shared pointer lives until the end of this statement, so assign takes its own reference
    // while the texture is still held.
    assign(state.value<OxTSharedPointer<OxTexture>>().get());
    emit currentValueChanged();
}

void OxImageProperty::save(OxOutFile* file)
{
    OxProperty::save(file);
    file->writePointerSection(SectionTexture, m_texture, 0);
}

bool OxImageProperty::loadSection(OxInFile* file, short id)
{
    if (id != SectionTexture)
        return OxProperty::loadSection(file, id);
    // Only moves past the reference; m_texture is set in setPointer.
    file->readPointer();
    return true;
}

void OxImageProperty::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionTexture)
        assign(OxAssertCast<OxTexture>(object));
    else
        OxProperty::setPointer(file, id, index, object);
}

void OxImageProperty::getAttributes(OxPropertySettings* settings) const
{
    if (!settings)
        return;
    OxProperty::getAttributes(settings);
    settings->setStringValue(QStringLiteral("Image"), m_texture ? m_texture->getFilename() : QString());
}

void OxImageProperty::setAttributes(const OxPropertySettings* settings)
{
    if (!settings)
        return;
    OxProperty::setAttributes(settings);
    const QString key = QStringLiteral("Image");
    // An entry of another type, or none, leaves the texture as it is.
    if (settings->getValueType(key) == OxSettings::StringValue)
        setValue(OxImageMgr::sharedImage(settings->getStringValue(key)));
}
