#include "oximageparamtype.h"

#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oxpropertyparam.h"
#include "oxpropertysettings.h"
#include "oxshaderbrick.h"
#include "oxundostacklock.h"

#include <QColor>
#include <QString>

namespace OxImageParamType {

OxEnumProperty* addTypeSelector(OxShaderBrick* brick)
{
    auto* selector = new OxEnumProperty(QStringLiteral("type"));
    selector->addItem(QStringLiteral("Color"));
    selector->addItem(QStringLiteral("Float"));
    brick->addProperty(selector);
    return selector;
}

OxPropertyParam* addImage(OxShaderBrick* brick, const QString& label)
{
    OxPropertyParam* image = brick->addColorParameter(QStringLiteral(""), QStringLiteral("color"), label, QStringLiteral("color"),
                                                      QColor(255, 255, 255, 255), QStringLiteral("image"));
    image->setVarying(false);
    return image;
}

bool exchange(OxShaderBrick* brick, OxPropertyParam* image, int type)
{
    auto* old = image ? qobject_cast<OxNumericProperty*>(image->getParamProperty()) : nullptr;
    if (!brick || !old)
        return false;
    OxUndoStackLock lock;
    OxPropertySettings settings;
    old->getAttributes(&settings);
    OxNumericProperty* replacement = nullptr;
    if (type == 0)
        replacement = new OxColorProperty(QStringLiteral("color"), false, true);
    else
        replacement = new OxFloatProperty(QStringLiteral("strength"), false, true, 0.0f);
    replacement->setIsMappable(true);
    replacement->setAttributes(&settings);
    // The settings carry the old value, a colour's ARGB word or a strength:
    // the new property starts at its own default instead.
    if (auto* color = qobject_cast<OxColorProperty*>(replacement))
        color->setColorValue(QColor(255, 255, 255, 255));
    else
        static_cast<OxFloatProperty*>(replacement)->setValue(1.0f);
    replacement->setMap(old->getMapValue());
    image->replaceParamProperty(0, replacement);
    brick->removeProperty(old);
    // A brick read back from a scene may already hold a property of the new
    // name; the parameter's property then stays the brick's all the same.
    if (brick->addProperty(replacement) != OxElement::PropertyAdded)
        replacement->setParent(brick);
    return true;
}

} // namespace OxImageParamType
