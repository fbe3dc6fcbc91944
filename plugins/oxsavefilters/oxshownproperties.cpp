/*
 * Saves a colour and a float property as two pointers in one file section and takes them back in
 * two stages. The reading pass only consumes the pointers; the objects come later through adopt(),
 * which tells them apart by index.
 */
#include "oxshownproperties.h"

#include "oxassertcast.h"
#include "oxcolorproperty.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxshaderwarning.h"

// Both names are kept as bare pointers, so the caller's strings must outlive this object, as
// literals do.
OxShownProperties::OxShownProperties(short section, short colorIndex, short amountIndex, const char* owner, const char* where)
    : m_section(section), m_colorIndex(colorIndex), m_amountIndex(amountIndex), m_owner(owner), m_where(where)
{
}

void OxShownProperties::write(OxOutFile* file, OxColorProperty* color, OxFloatProperty* amount) const
{
    file->startSection(m_section);
    file->writePointer(color, m_colorIndex);
    file->writePointer(amount, m_amountIndex);
    file->endSection();
}

bool OxShownProperties::read(OxInFile* file, short id) const
{
    if (id != m_section)
        return false;
    // The number of reads must match the two pointers that write() puts into the section.
    file->readPointer();
    file->readPointer();
    return true;
}

bool OxShownProperties::adopt(short id, short index, OxBase* object, QPointer<OxColorProperty>& color,
                              QPointer<OxFloatProperty>& amount) const
{
    if (id != m_section)
        return false;
    if (index == m_colorIndex)
        color = OxAssertCast<OxColorProperty>(object);
    else if (index == m_amountIndex)
        amount = OxAssertCast<OxFloatProperty>(object);
    else
        oxShaderWarning(QStringLiteral("Property %1 of a %2 does not exist; it is ignored in %3::setPointer()")
                            .arg(index)
                            .arg(QLatin1String(m_owner), QLatin1String(m_where)));
    // An unknown index also ends here, because the section itself was recognised.
    return true;
}
