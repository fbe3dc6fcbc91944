#include "oxpasstoggles.h"

#include "oxassertcast.h"
#include "oxboolproperty.h"
#include "oxoutfile.h"
#include "oxshaderbrick.h"

#include <QCoreApplication>

void OxPassToggles::create(OxShaderBrick* brick, bool invalidating)
{
    m_brick = brick;
    m_invalidating = invalidating;
    const auto add = [this, brick](const char* name, const char* label) {
        auto* toggle = new OxBoolProperty(QLatin1String(name), true, false, true);
        toggle->setDefaultValue(1);
        toggle->setLabel(QCoreApplication::translate("OxPassToggles", label));
        bind(toggle);
        brick->addProperty(toggle);
        return toggle;
    };
    m_shadow = add("shadowPassActive", "Shadow Pass");
    m_beauty = add("beautyPassActive", "Beauty Pass");
}

bool OxPassToggles::beautyPassActive() const
{
    return m_beauty && m_beauty->getBoolValue();
}

bool OxPassToggles::shadowPassActive() const
{
    return m_shadow && m_shadow->getBoolValue();
}

void OxPassToggles::write(OxOutFile* file, short first) const
{
    file->writePointer(m_beauty, first);
    file->writePointer(m_shadow, short(first + 1));
}

bool OxPassToggles::setPointer(short index, short first, OxBase* object)
{
    if (index == first)
        m_beauty = bind(object);
    else if (index == first + 1)
        m_shadow = bind(object);
    else
        return false;
    return true;
}

OxBoolProperty* OxPassToggles::bind(OxBase* object)
{
    auto* toggle = OxAssertCast<OxBoolProperty>(object);
    if (toggle && m_invalidating && m_brick)
        QObject::connect(toggle, &OxProperty::currentValueChanged, m_brick.data(), &OxShaderBrick::invalidateFiles,
                         Qt::UniqueConnection);
    return toggle;
}
