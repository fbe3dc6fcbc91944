/*
 * Writes element properties as script lines and applies the value arrays of such lines to a target
 * element. The writing side produces one bare number or a flat run of time and value pairs, and
 * applyValues tells the two apart by their length alone. Each setter finds its property on the
 * current target by name, lets the options refuse it, and only then changes it, so target and
 * options have to be set before the values are handed over. Gathering materials is independent of
 * the target and leaves two parallel lists that stay until the next gathering.
 */
#include "oxpresethelper.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oximagemgr.h"
#include "oxintproperty.h"
#include "oxmaterial.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxnumericproperty.h"
#include "oxobject.h"
#include "oxpresetscriptwriter.h"
#include "oxscene.h"
#include "oxscenekeys.h"
#include "oxscript.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxstringproperty.h"
#include "oxtexture.h"

#include <QStringList>
#include <cmath>

namespace {

bool oxPresetIsOneOf(const QString& name, std::initializer_list<QLatin1String> names)
{
    for (const QLatin1String& candidate : names) {
        if (name == candidate)
            return true;
    }
    return false;
}

// Lifts a clamped property's limits while a preset sets its value.
class OxPresetLimitsLift {
public:
    // With `lift` set, `property` must not be null. A null m_property records that there is
    // nothing to restore, so a property that was never clamped does not end up clamped by the
    // destructor.
    OxPresetLimitsLift(OxNumericProperty* property, bool lift) : m_property(lift && property->isClamped() ? property : nullptr)
    {
        if (m_property)
            m_property->setIsClamped(false);
    }
    // Runs on every way out of the user's scope, so the limits are back after a single value as
    // well as after a run of keys.
    ~OxPresetLimitsLift()
    {
        if (m_property)
            m_property->setIsClamped(true);
    }
    // A copy would switch the limits back on when it dies, while the first object still needs them
    // off.
    OxPresetLimitsLift(const OxPresetLimitsLift&) = delete;
    OxPresetLimitsLift& operator=(const OxPresetLimitsLift&) = delete;

private:
    OxNumericProperty* m_property;
};

// A value as the preset writes it: whole-number properties (integers,
// colours, switches, choices) whole, since six significant digits would
// change a colour; the others as floating-point numbers.
QString oxPresetValueText(const OxNumericProperty* property, double value)
{
    // For example 16744448 (0xFF8000) is written in full here, where the floating-point form would
    // give 1.67444e+07 and lose the last digits.
    if (qobject_cast<const OxIntProperty*>(property))
        return OxPresetScriptWriter::number(qint64(std::llround(value)));
    return OxPresetScriptWriter::number(value);
}

} // namespace

OxPresetHelper::OxPresetHelper() = default;

void OxPresetHelper::writeChannel(OxScript& script, OxProperty* property, int indent, bool currentFrameOnly, OxTime start,
                                  OxTime end, bool skipHidden)
{
    if (!property || (skipHidden && property->isHidden()))
        return;
    const QString name = OxPresetScriptWriter::quoted(property->getName());
    if (auto* numeric = qobject_cast<OxNumericProperty*>(property)) {
        // Both texts go into one arg() call, which fills the markers in a single pass; with
        // chained calls a property name containing "%2" would have the numbers pasted into it.
        script.addLine(QStringLiteral("g_oPresetHelper.setNumericProperty( %1, [ %2 ] );")
                           .arg(name, getKeyArrayString(numeric, currentFrameOnly, start, end, false)),
                       indent);
        // The line is written even without a map, with an empty path, so that applying the preset
        // takes away a map the target has.
        if (numeric->isMappable()) {
            const OxTexture* map = numeric->getMapValue();
            script.addLine(QStringLiteral("g_oPresetHelper.setPropertyMap( %1, %2 );")
                               .arg(name, OxPresetScriptWriter::quoted(map ? map->getFilename() : QString())),
                           indent);
        }
    } else if (auto* text = qobject_cast<OxStringProperty*>(property)) {
        script.addLine(QStringLiteral("g_oPresetHelper.setStringProperty( %1, %2 );")
                           .arg(name, OxPresetScriptWriter::quoted(text->getValue())),
                       indent);
    }
}

QString OxPresetHelper::getKeyArrayString(OxNumericProperty* property, bool currentFrameOnly, OxTime start, OxTime end,
                                          bool compressKeys)
{
    if (!property)
        return QString();
    // A lone number carries no time; applyValues recognises it by the array's length of one.
    if (currentFrameOnly || !property->hasKeys())
        return oxPresetValueText(property, property->getRawDoubleValue());
    QList<int> inRange;
    for (int i = 0; i < property->getNumKeys(); ++i) {
        const OxTime time = property->getKeyTime(i);
        // Both ends count: with a range of 0 to 30, keys at 0 and at 30 are written.
        if (time >= start && time <= end)
            inRange.append(i);
    }
    QStringList numbers;
    if (inRange.isEmpty()) {
        numbers << OxPresetScriptWriter::number(start) << oxPresetValueText(property, property->getRawDoubleValue(start));
        return numbers.join(QStringLiteral(", "));
    }
    for (int n = 0; n < inRange.size(); ++n) {
        const double value = property->getKeyDoubleValue(inRange.at(n));
        const bool inner = n > 0 && n + 1 < inRange.size();
        // Neighbours are compared as they stand in the range, not as written so far, and the first
        // and last key always stay. Four keys of value 5 at times 0, 10, 20 and 30 become "0, 5,
        // 30, 5", while in 5, 5, 7 the middle key stays because the next one differs.
        if (compressKeys && inner && property->getKeyDoubleValue(inRange.at(n - 1)) == value &&
            property->getKeyDoubleValue(inRange.at(n + 1)) == value)
            continue;
        numbers << OxPresetScriptWriter::number(property->getKeyTime(inRange.at(n))) << oxPresetValueText(property, value);
    }
    return numbers.join(QStringLiteral(", "));
}

void OxPresetHelper::setTargetElement(OxElement* element)
{
    // Held through a QPointer, which turns null when the element is deleted; the setters then
    // return false instead of reaching a dead object.
    m_target = element;
}

OxElement* OxPresetHelper::getTargetElement() const
{
    return m_target.data();
}

// Accepts null and answers false, which setMorphProperty relies on when any link on its way to the
// value channel is absent.
bool OxPresetHelper::mayChange(const OxProperty* property) const
{
    return property && (m_applyHidden || !property->isHidden()) && (m_applyLocked || !property->isLocked());
}

bool OxPresetHelper::appliesTo(const OxProperty* property) const
{
    using namespace OxSceneKeys;
    if (!mayChange(property))
        return false;
    // The transform switches and skipped channels concern nodes only; a property of any other
    // owner follows m_applyOthers, even if it bears a transform channel's name.
    if (!qobject_cast<OxNode*>(property->getOwner()))
        return m_applyOthers;
    const QString name = property->getName();
    // Tested before the groups, so a transform channel needs both its own switch and its group's:
    // with rotations on and X rotation skipped, only Y and Z rotation pass.
    if (m_skippedChannels.contains(name))
        return false;
    if (oxPresetIsOneOf(name, {kXTranslate, kYTranslate, kZTranslate}))
        return m_applyTranslations;
    if (oxPresetIsOneOf(name, {kXRotate, kYRotate, kZRotate}))
        return m_applyRotations;
    if (oxPresetIsOneOf(name, {kScale, kXScale, kYScale, kZScale}))
        return m_applyScales;
    return m_applyOthers;
}

// Returns false, with nothing changed, unless `values` holds one number or whole pairs; lengths 0
// and 3 are refused. `property` must not be null.
bool OxPresetHelper::applyValues(OxNumericProperty* property, const QVariantList& values, double factor)
{
    const bool keyed = values.size() >= 2 && values.size() % 2 == 0;
    if (values.size() != 1 && !keyed)
        return false;
    // Has to live to the end of the function, since the limits must stay lifted for each value set
    // below.
    const OxPresetLimitsLift lift(property, m_ignoreLimits);
    // The factor scales the incoming value, not the current one: 0.5 with factor 2 added to a
    // current 0.2 gives 1.2.
    const auto valueAt = [&](int index, double current) {
        const double value = values.at(index).toDouble() * factor;
        return m_addToCurrent ? current + value : value;
    };
    if (!keyed || !m_applyKeys) {
        // In a keyed array index 0 is a time, so the first value sits at index 1.
        property->setDoubleValue(valueAt(keyed ? 1 : 0, property->getRawDoubleValue()));
        return true;
    }
    // Clearing comes before the loop, or it would delete the keys just written. The last time is
    // the next to last entry: [0, 1, 30, 2] with an offset of 10 clears 10 to 40. Only the first
    // and last pair are looked at, so the times are taken to be in ascending order.
    if (m_clearKeys)
        property->deleteKeys(
            OxTimeRange(values.first().toInt() + m_timeOffset, values.at(values.size() - 2).toInt() + m_timeOffset));
    for (int i = 0; i < values.size(); i += 2) {
        const OxTime time = values.at(i).toInt() + m_timeOffset;
        property->setDoubleValue(time, valueAt(i + 1, property->getRawDoubleValue(time)));
    }
    return true;
}

bool OxPresetHelper::setNumericProperty(const QString& name, const QVariantList& values)
{
    auto* property = m_target ? qobject_cast<OxNumericProperty*>(m_target->findProperty(name)) : nullptr;
    return property && appliesTo(property) && applyValues(property, values, 1.0);
}

bool OxPresetHelper::setStringProperty(const QString& name, const QString& value)
{
    auto* property = m_target ? qobject_cast<OxStringProperty*>(m_target->findProperty(name)) : nullptr;
    if (!property || !appliesTo(property))
        return false;
    property->setValue(value);
    return true;
}

// Goes by mayChange rather than appliesTo: the map setting, hidden and locked options decide,
// while m_applyOthers and the skipped channels have no say.
bool OxPresetHelper::setPropertyMap(const QString& name, const QString& path)
{
    auto* property = m_target ? qobject_cast<OxNumericProperty*>(m_target->findProperty(name)) : nullptr;
    if (m_mapSetting != Replace || !property || !property->isMappable() || !mayChange(property))
        return false;
    property->setMap(path.isEmpty() ? nullptr : OxImageMgr::sharedImage(path));
    return true;
}

// Each lookup passes null on, so a target that is no node, a node without an object and an unknown
// morph all end in false. The strength becomes the factor of applyValues: at 0.5 a stored 0.8 is
// applied as 0.4.
bool OxPresetHelper::setMorphProperty(const QString& name, const QVariantList& values)
{
    auto* node = qobject_cast<OxNode*>(m_target.data());
    OxObject* object = node ? node->getObject() : nullptr;
    auto* morph = object ? qobject_cast<OxMorph*>(object->findModifier(name)) : nullptr;
    OxNumericProperty* value = morph ? morph->getValueChannel() : nullptr;
    return m_applyMorphs && mayChange(value) && applyValues(value, values, m_morphStrength);
}

// Sets the three group switches only; a channel skipped on its own stays skipped after
// setTransforms(true).
void OxPresetHelper::setTransforms(bool apply)
{
    m_applyTranslations = apply;
    m_applyRotations = apply;
    m_applyScales = apply;
}

// The set holds the exclusions, so a new helper skips nothing, and repeating a call changes
// nothing.
void OxPresetHelper::setChannelApplied(const QString& name, bool apply)
{
    if (apply)
        m_skippedChannels.remove(name);
    else
        m_skippedChannels.insert(name);
}

// Like the other single-channel setters below, this can only narrow its group: passing true does
// not bring the channel back while rotations as a whole are off.
void OxPresetHelper::setXRot(bool apply)
{
    setChannelApplied(OxSceneKeys::kXRotate, apply);
}

void OxPresetHelper::setYRot(bool apply)
{
    setChannelApplied(OxSceneKeys::kYRotate, apply);
}

void OxPresetHelper::setZRot(bool apply)
{
    setChannelApplied(OxSceneKeys::kZRotate, apply);
}

void OxPresetHelper::setXPos(bool apply)
{
    setChannelApplied(OxSceneKeys::kXTranslate, apply);
}

void OxPresetHelper::setYPos(bool apply)
{
    setChannelApplied(OxSceneKeys::kYTranslate, apply);
}

void OxPresetHelper::setZPos(bool apply)
{
    setChannelApplied(OxSceneKeys::kZTranslate, apply);
}

void OxPresetHelper::setGScl(bool apply)
{
    setChannelApplied(OxSceneKeys::kScale, apply);
}

void OxPresetHelper::setXScl(bool apply)
{
    setChannelApplied(OxSceneKeys::kXScale, apply);
}

void OxPresetHelper::setYScl(bool apply)
{
    setChannelApplied(OxSceneKeys::kYScale, apply);
}

void OxPresetHelper::setZScl(bool apply)
{
    setChannelApplied(OxSceneKeys::kZScale, apply);
}

void OxPresetHelper::checkAnimationRange(int end)
{
    if (!oxScene)
        return;
    OxTimeRange range = oxScene->getAnimRange();
    // The range only grows and its start stays: an end of 100 is kept for a request of 60 and
    // becomes 150 for one of 150.
    if (range.end >= end)
        return;
    range.end = end;
    oxScene->setAnimRange(range);
}

void OxPresetHelper::collectMaterials(OxNode* node, bool perShape, bool selected, bool fromRoot)
{
    // Emptied before the null check, so that a null node leaves empty lists rather than the
    // previous result.
    m_materials.clear();
    m_materialShapes.clear();
    if (!node)
        return;
    // Without `fromRoot` a bone is no figure itself and yields just its own materials; with it,
    // the whole figure is gathered. A node without a skeleton falls back to itself.
    OxSkeleton* figure = fromRoot ? node->getSkeleton() : qobject_cast<OxSkeleton*>(node);
    if (!figure) {
        collectMaterialsOf(node, perShape, selected);
        return;
    }
    collectMaterialsOf(figure, perShape, selected);
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    for (OxBone* bone : bones)
        collectMaterialsOf(bone, perShape, selected);
}

void OxPresetHelper::collectMaterialsOf(OxNode* node, bool perShape, bool selected)
{
    const OxObject* object = node->getObject();
    if (!object)
        return;
    for (int s = 0; s < object->getNumShapes(); ++s) {
        OxShape* shape = object->getShape(s);
        for (int m = 0; m < shape->getNumMaterials(); ++m) {
            OxMaterial* material = shape->getMaterial(m);
            // The duplicate check looks at everything gathered since the lists were cleared, so a
            // material shared by two bones also comes once, with the shape met first.
            if (!material || (selected && !material->isSelected()) || (!perShape && m_materials.contains(material)))
                continue;
            // The two lists must grow together, since callers match them by index.
            m_materials.append(material);
            m_materialShapes.append(shape);
        }
    }
}
