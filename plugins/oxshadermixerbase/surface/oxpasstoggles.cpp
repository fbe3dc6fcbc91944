/*
 * Creates two on/off properties on a brick, reports their state and, if asked, links their changes
 * to the brick's invalidateFiles. Until create has run, both queries answer false.
 */
#include "oxpasstoggles.h"

#include "oxboolproperty.h"
#include "oxshaderbrick.h"

#include <QCoreApplication>

void OxPassToggles::create(OxShaderBrick* brick, bool invalidating)
{
    // Both members are set before add is used, because bind reads them.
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

void OxPassToggles::rebind()
{
    bind(m_beauty);
    bind(m_shadow);
}

// Does nothing unless create was told to invalidate. The unique connection lets rebind run on a
// toggle that is already bound without causing a second invalidation for each change.
void OxPassToggles::bind(OxBoolProperty* toggle)
{
    if (toggle && m_invalidating && m_brick)
        QObject::connect(toggle, &OxProperty::currentValueChanged, m_brick.data(), &OxShaderBrick::invalidateFiles,
                         Qt::UniqueConnection);
}
