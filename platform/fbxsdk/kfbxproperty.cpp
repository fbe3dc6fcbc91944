/*
 * Reads and writes an object's property through a handle made of the owner and a slot index. The
 * value stays in the owner's slot, so two handles to one property see each other's changes, and a
 * handle must not be used after its owner is destroyed. Setters refuse a value of the wrong kind,
 * while getters convert what is stored; without an owner, both fall back to a neutral result.
 */
#include "kfbxproperty.h"

#include "kfbxobject.h"
#include "kfcurvenode.h"

namespace {

using Kind = KFbxPropertyDefinition::Kind;

bool isKind(const KFbxPropertyDefinition& definition, std::initializer_list<Kind> kinds)
{
    for (Kind kind : kinds)
        if (definition.kind == kind)
            return true;
    return false;
}

} // namespace

QString KFbxProperty::getName() const
{
    return owner ? owner->slot(index).definition.name : QString();
}

QString KFbxProperty::getFileName() const
{
    return owner ? owner->slot(index).definition.fileName : QString();
}

bool KFbxProperty::set(double value)
{
    // Kinds are matched strictly: set(5) selects the int overload and is refused by a Number
    // property, while set(5.0) is stored.
    if (!owner || !isKind(owner->slot(index).definition, {Kind::Number}))
        return false;
    owner->slot(index).definition.value = value;
    return true;
}

bool KFbxProperty::set(const KFbxVector4& value)
{
    if (!owner || !isKind(owner->slot(index).definition, {Kind::Double3}))
        return false;
    // The fourth component is dropped. getDouble3 expects exactly three values and returns a
    // default vector for any other length.
    owner->slot(index).definition.value = QVariant::fromValue(QVector<double>{value[0], value[1], value[2]});
    return true;
}

bool KFbxProperty::set(bool value)
{
    if (!owner || !isKind(owner->slot(index).definition, {Kind::Bool}))
        return false;
    owner->slot(index).definition.value = value;
    return true;
}

bool KFbxProperty::set(int value)
{
    // An Enum takes any int; its range is not checked.
    if (!owner || !isKind(owner->slot(index).definition, {Kind::Integer, Kind::Enum}))
        return false;
    owner->slot(index).definition.value = value;
    return true;
}

bool KFbxProperty::set(const QString& value)
{
    if (!owner || !isKind(owner->slot(index).definition, {Kind::String}))
        return false;
    owner->slot(index).definition.value = value;
    return true;
}

double KFbxProperty::getDouble() const
{
    // The kind is not checked here: an Integer property holding 2 reads as 2.0.
    return owner ? owner->slot(index).definition.value.toDouble() : 0.0;
}

KFbxVector4 KFbxProperty::getDouble3() const
{
    if (!owner)
        return KFbxVector4();
    const QVector<double> v = owner->slot(index).definition.value.value<QVector<double>>();
    return v.size() == 3 ? KFbxVector4(v[0], v[1], v[2]) : KFbxVector4();
}

bool KFbxProperty::getBool() const
{
    return owner && owner->slot(index).definition.value.toBool();
}

int KFbxProperty::getInt() const
{
    return owner ? owner->slot(index).definition.value.toInt() : 0;
}

QString KFbxProperty::getString() const
{
    return owner ? owner->slot(index).definition.value.toString() : QString();
}

bool KFbxProperty::connectSrcObject(KFbxObject* source)
{
    // Null, the owner itself and a source that is already connected are refused, so each source
    // appears once.
    if (!owner || !source || source == owner || owner->slot(index).sources.contains(source))
        return false;
    // The list does not own its sources; the owner's forget removes one that is being destroyed.
    owner->slot(index).sources.append(source);
    return true;
}

int KFbxProperty::getSrcObjectCount() const
{
    return owner ? owner->slot(index).sources.size() : 0;
}

KFbxObject* KFbxProperty::getSrcObject(int i) const
{
    if (!owner || i < 0 || i >= owner->slot(index).sources.size())
        return nullptr;
    return owner->slot(index).sources[i];
}

KFCurveNode* KFbxProperty::getKFCurveNode(bool create, const QString& take) const
{
    if (!owner || take.isEmpty())
        return nullptr;
    auto& slot = owner->slot(index);
    if (!slot.definition.animatable)
        return nullptr;
    auto found = slot.curveNodes.find(take);
    // An existing curve node is returned whatever create says, so repeated calls for one take give
    // the same node.
    if (found != slot.curveNodes.end())
        return found->second.get();
    if (!create)
        return nullptr;
    // A Double3 property gets one curve per axis, any other kind a single one: "Color" has X, Y
    // and Z, "ConeAngle" just "Cone angle".
    const QStringList channels =
        slot.definition.kind == Kind::Double3 ? QStringList{"X", "Y", "Z"} : QStringList{slot.definition.channel};
    auto node = std::make_unique<KFCurveNode>(slot.definition.name, channels);
    // The pointer is taken before the move, which leaves node empty. The slot owns the curve node,
    // so callers must not delete it.
    KFCurveNode* made = node.get();
    slot.curveNodes[take] = std::move(node);
    return made;
}
