/*
 * Presents one core property to a host whatever its type. Label, identifier and controller list
 * are taken at construction, while value, limits, links and keys are read from the core at each
 * call. Answers that depend on the type are found by casting to float, integer or plain numeric,
 * and a type that does not fit gives false, zero or null. A null property is accepted and gets the
 * same neutral answers.
 */
#include "oxzrproperty.h"

#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxwarpenmodifier.h"
#include "oxzrcontrolinfo.h"
#include "oxzrcreate.h"
#include "oxzrerclink.h"
#include "oxzrinterfacename.h"
#include "oxzrtext.h"

namespace {

// The name a host knows the property by: a morph's or deformer's channel goes
// by its owner's name.
QByteArray identifierOf(const OxProperty* property)
{
    if (!property)
        return QByteArrayLiteral("Unknown");
    const OxElement* owner = property->getOwner();
    // A null owner fails both casts, so a property without one goes by its own name.
    if (qobject_cast<const OxMorph*>(owner) || qobject_cast<const OxWarpenModifier*>(owner))
        return owner->getName().toUtf8();
    return property->getName().toUtf8();
}

// Core interpolation 0 (linear) reads 1, 1 (spline) reads 2.
int hostInterpolation(int coreType)
{
    // Any other core type reads 0, which is also what getKey sets before it knows the type.
    switch (coreType) {
    case 0:
        return 1;
    case 1:
        return 2;
    default:
        return 0;
    }
}

} // namespace

OxZRProperty::OxZRProperty(OxProperty* property)
    : m_property(property), m_label(property ? property->getLabel() : QString()), m_identifier(identifierOf(property))
{
    // Testing `property` in the condition keeps the loop from running on a null property.
    for (int i = 0; property && i < property->getNumControllers(); ++i)
        m_controllers.append(property->getController(i));
}

IOxZRProperty* OxZRProperty::wrap(OxProperty* property)
{
    return property ? oxZRCreate<OxZRProperty>(property) : nullptr;
}

OxZRText OxZRProperty::getLabel()
{
    return oxZRText(m_label);
}

const char* OxZRProperty::getIdentifier()
{
    // The pointer leads into a member that is not changed after construction, so it holds as long
    // as this wrapper does.
    return m_identifier.constData();
}

// Float and integer properties answer in opposite senses: the float one the
// limits query's result, the integer one its negation.
bool OxZRProperty::getValueInfo(OxZRControlInfo* out)
{
    // Set before the type is known, so a property that is neither float nor integer leaves value 0
    // and hidden true; its limits are not written.
    out->value = 0.0f;
    out->hidden = true;
    if (const auto* real = qobject_cast<const OxFloatProperty*>(m_property))
        return oxZRFillControlInfo(*real, out);
    const auto* integer = qobject_cast<const OxIntProperty*>(m_property);
    if (!integer)
        return false;
    out->hidden = integer->isHidden();
    out->value = float(integer->getRawValue());
    int min = 0;
    int max = 0;
    out->minMaxFlag = !integer->getMinMax(min, max);
    if (out->minMaxFlag) {
        out->min = float(min);
        out->max = float(max);
    }
    return out->minMaxFlag;
}

int OxZRProperty::getNumControllers()
{
    return m_controllers.size();
}

IOxZRERCLink* OxZRProperty::getERCLink(int index)
{
    // The controller count includes those that are not ERC links, so null can come back for an
    // index within it, as it does for one outside the list.
    auto* link = qobject_cast<OxERCLink*>(m_controllers.value(index));
    return link ? oxZRCreate<OxZRERCLink>(link) : nullptr;
}

IOxZRProperty* OxZRProperty::getLinkProperty()
{
    const auto* numeric = qobject_cast<const OxNumericProperty*>(m_property);
    // A numeric property without a link also gives null, through wrap.
    return numeric ? wrap(numeric->getLinkProperty()) : nullptr;
}

bool OxZRProperty::isLinked()
{
    const auto* numeric = qobject_cast<const OxNumericProperty*>(m_property);
    return numeric && numeric->isLinked();
}

bool OxZRProperty::isMaster()
{
    const auto* numeric = qobject_cast<const OxNumericProperty*>(m_property);
    return numeric && numeric->isMaster();
}

int OxZRProperty::getNumKeys()
{
    return m_property && m_property->hasKeys() ? m_property->getNumKeys() : 0;
}

bool OxZRProperty::getKey(int index, OxZRKeyInfo* out)
{
    // getNumKeys is 0 for a null property or one without keys, so every index is refused for them
    // and m_property is known to be set below.
    if (index < 0 || index >= getNumKeys())
        return false;
    const auto* numeric = qobject_cast<const OxNumericProperty*>(m_property);
    if (!numeric)
        return false;
    // From here `out` is written even if the call then returns false for a numeric type that is
    // neither float nor integer.
    out->time = int(numeric->getKeyTime(index));
    out->interpolation = 0;
    out->value = 0.0f;
    if (const auto* real = qobject_cast<const OxFloatProperty*>(numeric)) {
        out->value = real->getKeyValue(index);
        // The core's type is translated for the host: a spline key, 1 in the core, is reported as
        // 2.
        out->interpolation = hostInterpolation(real->getKeyInterpolationType(index, nullptr, nullptr, nullptr));
        return true;
    }
    if (const auto* integer = qobject_cast<const OxIntProperty*>(numeric)) {
        out->value = float(integer->getKeyValue(index));
        // Integer keys have no type read from the core and are reported as 1, the host's value for
        // linear.
        out->interpolation = 1;
        return true;
    }
    return false;
}

void* OxZRProperty::getPropertyHandle()
{
    // Made from an OxProperty pointer, so it must be cast back to exactly that type.
    return m_property;
}

void* OxZRProperty::getOwnerNodeHandle()
{
    // Climbs from the owner through its element parents and stops at the nearest node, which is
    // the owner itself if that is a node. Without a property, an owner or a node on the way, the
    // result is null.
    for (OxElement* element = m_property ? m_property->getOwner() : nullptr; element; element = element->getElementParent())
        if (auto* node = qobject_cast<OxNode*>(element))
            return node;
    return nullptr;
}

void OxZRProperty::queryInterface(const char* name, void** out)
{
    if (oxZRAsksFor(name, "IOxZRProperty"))
        *out = static_cast<IOxZRProperty*>(this);
}
