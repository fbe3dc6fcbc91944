#include "oxmodifier.h"

#include "oxinfile.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxproperty.h"

OxModifier::OxModifier(const QString& name) : OxElement(name)
{
    connect(this, &OxElement::propertyAdded, this, [this](OxProperty* property) {
        connect(property, &OxProperty::currentValueChanged, this, &OxModifier::modifierChanged);
    });
}

OxObject* OxModifier::getObject() const
{
    return qobject_cast<OxObject*>(parent());
}

void OxModifier::save(OxOutFile* file)
{
    OxElement::save(file);
    if (m_weightMapModifier)
        file->writeBoolSection(SectionModifierFlags, true);
}

bool OxModifier::loadSection(OxInFile* file, short id)
{
    if (id != SectionModifierFlags)
        return OxElement::loadSection(file, id);
    m_weightMapModifier = file->readBool();
    return true;
}
