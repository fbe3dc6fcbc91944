/*
 * Turns a brick's properties into the shader text used for an unlinked input. The properties are
 * held by guarded pointers, so a deleted one reads as null instead of dangling. On saving, each is
 * written as a pointer with its list position, and setPointer() puts it back at that position,
 * whatever order the pointers arrive in.
 */
#include "oxpropertyparam.h"

#include "oxassertcast.h"
#include "oxinfile.h"
#include "oxnumericproperty.h"
#include "oxoutfile.h"
#include "oxshaderliteral.h"
#include "oxtexture.h"

namespace {
// More properties than any parameter kind has: a damaged file cannot make the
// list grow without end.
const int kMaxProperties = 16;
} // namespace

OxPropertyParam::OxPropertyParam(int type, const QString& argName, const QString& label) : OxBrickParam(type, argName, label) {}

void OxPropertyParam::addParamProperty(OxProperty* property)
{
    m_properties.append(property);
}

void OxPropertyParam::replaceParamProperty(int index, OxProperty* property)
{
    if (index >= 0 && index < m_properties.size())
        m_properties[index] = property;
}

OxProperty* OxPropertyParam::getParamProperty(int index) const
{
    // An index out of range gives null, as does a property that has been deleted meanwhile.
    return m_properties.value(index);
}

QString OxPropertyParam::getMapFileName() const
{
    const auto* numeric = qobject_cast<const OxNumericProperty*>(getParamProperty());
    const OxTexture* map = numeric ? numeric->getMapValue() : nullptr;
    return map ? map->getFilename() : QString();
}

QString OxPropertyParam::valueExpression() const
{
    // Three literals a, b and c with the type text T become T(a,b,c); with any other count the
    // first property alone gives the value.
    if (m_properties.size() == 3) {
        QStringList parts;
        for (const QPointer<OxProperty>& property : m_properties)
            parts << OxShaderLiteral::property(property, Float);
        return QStringLiteral("%1(%2)").arg(getTypeText(), parts.join(QLatin1Char(',')));
    }
    return OxShaderLiteral::property(getParamProperty(), getType());
}

void OxPropertyParam::save(OxOutFile* file)
{
    OxBrickParam::save(file);
    file->startSection(SectionProperties);
    for (int i = 0; i < m_properties.size(); ++i)
        file->writePointer(m_properties[i], short(i));
    file->endSection();
    file->writeStringSection(SectionMapVariable, m_mapVariable);
}

bool OxPropertyParam::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionProperties:
        file->readPointers();
        return true;
    case SectionMapVariable:
        m_mapVariable = file->readString();
        return true;
    default:
        return OxBrickParam::loadSection(file, id);
    }
}

void OxPropertyParam::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionProperties) {
        OxBrickParam::setPointer(file, id, index, object);
        return;
    }
    if (index < 0 || index >= kMaxProperties)
        return;
    OxProperty* property = OxAssertCast<OxProperty>(object);
    // Gaps are filled with null until the position exists: index 2 arriving first makes a list of
    // three, whose places 0 and 1 are filled when their pointers come.
    while (m_properties.size() <= index)
        m_properties.append(nullptr);
    m_properties[index] = property;
}
