/*
 * Stores a number as a constant or as keys sorted by time, and works out its value at a given
 * time. Reading starts from a linked master or the property's own raw value, passes through the
 * controllers and ends in constrain. Edits to the value, keys and map run inside changeValueState,
 * with getUndoState and setUndoState packing those three into one list. Key lookup, interpolation
 * and loading all depend on strictly increasing key times. Links form chains that linkTo keeps
 * free of cycles.
 */
#include "oxnumericproperty.h"
#include "oxreaderror.h"

#include "oxassertcast.h"
#include "oximagemgr.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxpropertycontroller.h"
#include "oxpropertysettings.h"
#include "oxscene.h"
#include "oxtexture.h"

#include <QVarLengthArray>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {
OxTime oxCurrentSceneTime()
{
    // Time 0 stands in when there is no scene.
    return oxScene ? oxScene->getTime() : 0;
}
} // namespace

OxNumericProperty::OxNumericProperty(const QString& name, bool canAnimate, bool isUserProperty)
    : OxProperty(name, canAnimate, isUserProperty)
{
}

OxNumericProperty::~OxNumericProperty()
{
    // Unlinking lowers the master's slave count and drops the signal connection; the next line
    // releases the map's reference.
    linkTo(nullptr);
    assignMap(nullptr);
}

double OxNumericProperty::getDoubleValue() const
{
    return getDoubleValue(oxCurrentSceneTime());
}

namespace {
// The properties being evaluated on this thread. Cycles are refused when
// links are made; the guard keeps a damaged file from recursing forever. It
// is kept per thread, as posing reads the same properties on several threads
// at once, and one thread's evaluation must not cut another's short.
thread_local QVarLengthArray<const OxNumericProperty*, 16> tl_evaluating;
} // namespace

double OxNumericProperty::getDoubleValue(OxTime time) const
{
    // Met again during its own evaluation, the property answers with its raw value, which ends the
    // recursion.
    if (std::find(tl_evaluating.cbegin(), tl_evaluating.cend(), this) != tl_evaluating.cend())
        return constrain(getRawDoubleValue(time));
    tl_evaluating.append(this);
    // A master replaces the property's own value and keys entirely, and its result already obeys
    // the master's limits. Controllers then work in list order, each on the previous result. The
    // property's own limits come last: if they are 0 to 10 and the controllers end at 12, the
    // result is 10.
    double value = m_link ? m_link->getDoubleValue(time) : getRawDoubleValue(time);
    for (const OxPropertyController* controller : controllerList())
        value = controller->apply(value, time);
    tl_evaluating.removeLast();
    return constrain(value);
}

double OxNumericProperty::getRawDoubleValue() const
{
    return getRawDoubleValue(oxCurrentSceneTime());
}

double OxNumericProperty::getRawDoubleValue(OxTime time) const
{
    // Once there are keys, m_value plays no part in the result.
    return m_keys.isEmpty() ? m_value : keyedValue(time);
}

double OxNumericProperty::constrain(double value) const
{
    // Restriction comes before the limits, so the result cannot leave them: an integer property
    // limited to 0 to 10 turns 10.6 into 11, then 10.
    value = restrict(value);
    return m_clamped ? qBound(m_min, value, m_max) : value;
}

void OxNumericProperty::setDoubleValue(double value)
{
    // An animated property keeps its keys, and the value becomes a key at the current time.
    // Without canAnimate, the constant below replaces the keys.
    if (hasKeys() && canAnimate()) {
        setDoubleValue(oxCurrentSceneTime(), value);
        return;
    }
    value = constrain(value);
    if (value == m_value && m_keys.isEmpty())
        return;
    changeValueState([&] {
        m_value = value;
        m_keys.clear();
    });
}

void OxNumericProperty::setDoubleValue(OxTime time, double value, int interpolation, float tension, float continuity, float bias)
{
    OxPropertyKey key;
    key.time = time;
    key.value = constrain(value);
    key.interpolation = interpolation;
    key.tension = tension;
    key.continuity = continuity;
    key.bias = bias;
    // The index is either that of the key at this time, which is replaced, or the place where a
    // new key keeps the list sorted.
    const int index = findKeyIndex(time);
    // An identical key is no change, so no undo state or signal arises.
    if (index < m_keys.size() && m_keys.at(index).time == time && m_keys.at(index) == key)
        return;
    changeValueState([&] {
        if (index < m_keys.size() && m_keys.at(index).time == time)
            m_keys[index] = key;
        else
            m_keys.insert(index, key);
    });
    emit keysChanged();
}

// Index of the first key at or after `time`.
int OxNumericProperty::findKeyIndex(OxTime time) const
{
    // With keys at 0, 10 and 20, time 10 gives 1, time 11 gives 2 and time 25 gives 3, which is
    // the size of the list. Callers must test for that last case before using the index.
    auto it =
        std::lower_bound(m_keys.cbegin(), m_keys.cend(), time, [](const OxPropertyKey& key, OxTime t) { return key.time < t; });
    return int(it - m_keys.cbegin());
}

double OxNumericProperty::keyedValue(OxTime time) const
{
    // Needs at least one key, which getRawDoubleValue checks. Before the first key and after the
    // last the value is held.
    if (time <= m_keys.first().time)
        return m_keys.first().value;
    if (time >= m_keys.last().time)
        return m_keys.last().value;
    // Time now lies strictly between the first and last key, so next is at least 1 and a key
    // precedes it.
    const int next = findKeyIndex(time);
    const OxPropertyKey& k1 = m_keys.at(next);
    if (k1.time == time)
        return k1.value;
    const OxPropertyKey& k0 = m_keys.at(next - 1);
    // Strictly increasing times keep the divisor above zero.
    const double t = double(time - k0.time) / double(k1.time - k0.time);
    // The earlier key of a segment decides how it is interpolated.
    if (k0.interpolation == OxPropertyKey::Step || !interpolatesKeys())
        return k0.value;
    if (k0.interpolation == OxPropertyKey::Linear)
        return blend(k0.value, k1.value, t);
    // Kochanek-Bartels: tangents from the neighbouring keys, shaped by the
    // tension, continuity and bias of the two keys of the segment. Each is
    // read within [-1, 1]: beyond it a tangent turns round and the curve runs
    // backwards between its keys; stored keys keep what they were given.
    const double pPrev = next >= 2 ? m_keys.at(next - 2).value : k0.value;
    const double pNext = next + 1 < m_keys.size() ? m_keys.at(next + 1).value : k1.value;
    const double d0 = k1.value - k0.value;
    const auto shape = [](float v) { return qBound(-1.0, double(v), 1.0); };
    const double tangent0 = 0.5 * (1 - shape(k0.tension)) *
                            ((1 + shape(k0.continuity)) * (1 + shape(k0.bias)) * (k0.value - pPrev) +
                             (1 - shape(k0.continuity)) * (1 - shape(k0.bias)) * d0);
    const double tangent1 = 0.5 * (1 - shape(k1.tension)) *
                            ((1 - shape(k1.continuity)) * (1 + shape(k1.bias)) * d0 +
                             (1 + shape(k1.continuity)) * (1 - shape(k1.bias)) * (pNext - k1.value));
    const double t2 = t * t;
    const double t3 = t2 * t;
    // Cubic Hermite blend, giving k0 at t = 0 and k1 at t = 1. Two keys of values 0 and 10 with
    // zero shape settings have both tangents 5; at t = 0.25 that gives 1.5625 + 0.703125 -
    // 0.234375 = 2.03125, where linear would give 2.5.
    return (2 * t3 - 3 * t2 + 1) * k0.value + (t3 - 2 * t2 + t) * tangent0 + (-2 * t3 + 3 * t2) * k1.value + (t3 - t2) * tangent1;
}

int OxNumericProperty::getKeyInterpolationType(int index, float* tension, float* continuity, float* bias) const
{
    // An index out of range yields a default key rather than failing. Each output pointer may be
    // null.
    const OxPropertyKey key = m_keys.value(index);
    if (tension)
        *tension = key.tension;
    if (continuity)
        *continuity = key.continuity;
    if (bias)
        *bias = key.bias;
    return key.interpolation;
}

bool OxNumericProperty::isKey(OxTime time) const
{
    const int index = findKeyIndex(time);
    return index < m_keys.size() && m_keys.at(index).time == time;
}

OxTimeRange OxNumericProperty::getKeyRange() const
{
    if (m_keys.isEmpty())
        return OxTimeRange();
    return OxTimeRange(m_keys.first().time, m_keys.last().time);
}

void OxNumericProperty::deleteKeys(int first, int last)
{
    // Indices are inclusive and cut to the list: with five keys, -2 to 9 removes all five.
    first = qMax(first, 0);
    last = qMin(last, m_keys.size() - 1);
    if (first > last)
        return;
    changeValueState([&] {
        // The value the keys gave at the current time stays when the last goes.
        const double current = getRawDoubleValue();
        m_keys.remove(first, last - first + 1);
        if (m_keys.isEmpty())
            m_value = current;
    });
    emit keysChanged();
}

void OxNumericProperty::deleteKeys(const OxTimeRange& range)
{
    const int first = findKeyIndex(range.start);
    int last = findKeyIndex(range.end);
    // The search gives the first key at or after the end, which belongs to the range only if it
    // lies exactly there. For keys at 0, 10 and 20, the range 5 to 15 gives first 1 and last 2,
    // reduced to 1, so only the key at 10 goes.
    if (last >= m_keys.size() || m_keys.at(last).time > range.end)
        --last;
    deleteKeys(first, last);
}

void OxNumericProperty::deleteAllKeys()
{
    // With no keys the last index is -1, and nothing happens.
    deleteKeys(0, m_keys.size() - 1);
}

void OxNumericProperty::scaleKeys(double factor)
{
    if (m_keys.isEmpty())
        return;
    changeValueState([&] {
        // Limits apply to each scaled key, so scaling back may not restore it: clamped to 0 to 10,
        // a key of 8 doubled becomes 10, and halved again 5.
        for (OxPropertyKey& key : m_keys)
            key.value = constrain(key.value * factor);
    });
    emit keysChanged();
}

void OxNumericProperty::setMinMaxDouble(double min, double max)
{
    // qBound needs ordered limits, so reversed ones are swapped. Stored values and keys stay as
    // they are; limits take effect when they are read.
    if (min > max)
        std::swap(min, max);
    if (min == m_min && max == m_max)
        return;
    m_min = min;
    m_max = max;
    emit minMaxChanged();
    // Without clamping the limits do not affect the value.
    if (m_clamped)
        emit currentValueChanged();
}

void OxNumericProperty::setIsClamped(bool clamped)
{
    if (clamped == m_clamped)
        return;
    m_clamped = clamped;
    // The callback goes through setIsClamped, so replaying the switch also emits the signals.
    recordSwitch(clamped, [](OxProperty* property, bool on) { static_cast<OxNumericProperty*>(property)->setIsClamped(on); });
    emit clampedChanged(clamped);
    emit currentValueChanged();
}

void OxNumericProperty::setDisplayAsPercent(bool percent)
{
    if (percent == m_displayAsPercent)
        return;
    m_displayAsPercent = percent;
    emit displayAsPercentChanged();
}

// Swaps the counted reference without an undo record, for the destructor, undo and loading; setMap
// is the recorded way.
void OxNumericProperty::assignMap(OxTexture* texture)
{
    if (texture == m_map)
        return;
    if (texture)
        texture->ref();
    if (m_map)
        m_map->unref();
    m_map = texture;
    emit mapChanged();
}

void OxNumericProperty::setMap(OxTexture* texture)
{
    if (texture != m_map)
        changeValueState([&] { assignMap(texture); });
}

bool OxNumericProperty::linkTo(OxNumericProperty* master)
{
    if (master == m_link)
        return true;
    // A master that already depends on this property would close a cycle. If B follows A, linking
    // A to B is refused and A keeps its present link.
    if (master && master->dependsOn(this))
        return false;
    if (m_link) {
        // The old connection must go, or changes of the former master would still be reported
        // here.
        disconnect(m_linkConnection);
        --m_link->m_slaveCount;
    }
    m_link = master;
    if (master) {
        ++master->m_slaveCount;
        // Signal is joined to signal, so a change travels down a chain of links.
        m_linkConnection = connect(master, &OxProperty::currentValueChanged, this, &OxProperty::currentValueChanged);
    }
    emit currentValueChanged();
    return true;
}

bool OxNumericProperty::dependsOn(const OxProperty* other) const
{
    // Follows the links from master to master; linkTo relies on this to find a cycle at any
    // distance.
    return OxProperty::dependsOn(other) || (m_link && m_link->dependsOn(other));
}

// Value, map, then six entries per key.
QVariant OxNumericProperty::getUndoState() const
{
    QVariantList state;
    state.reserve(2 + m_keys.size() * 6);
    // The shared pointer keeps the map alive while the record exists.
    state << m_value << QVariant::fromValue(OxTSharedPointer<OxTexture>(m_map));
    for (const OxPropertyKey& key : m_keys)
        state << key.time << key.value << key.interpolation << key.tension << key.continuity << key.bias;
    return state;
}

void OxNumericProperty::setUndoState(const QVariant& state)
{
    const QVariantList values = state.toList();
    if (values.isEmpty())
        return;
    m_value = values.at(0).toDouble();
    // The constructors pass a list holding just the value, which leaves the map alone.
    if (values.size() > 1)
        assignMap(values.at(1).value<OxTSharedPointer<OxTexture>>().get());
    m_keys.clear();
    // Six entries make a key, starting at index 2: a list of 14 gives two keys. An incomplete
    // group at the end is ignored. Keys are appended in recorded order, which is already sorted.
    for (int i = 2; i + 5 < values.size(); i += 6) {
        OxPropertyKey key;
        key.time = values.at(i).toInt();
        key.value = values.at(i + 1).toDouble();
        key.interpolation = values.at(i + 2).toInt();
        key.tension = values.at(i + 3).toFloat();
        key.continuity = values.at(i + 4).toFloat();
        key.bias = values.at(i + 5).toFloat();
        m_keys.append(key);
    }
    emit keysChanged();
    emit currentValueChanged();
}

void OxNumericProperty::copyValueFrom(const OxProperty* other)
{
    // A property that is not numeric changes nothing. Value, keys and map are copied; limits,
    // flags and link remain this property's own.
    if (const auto* numeric = qobject_cast<const OxNumericProperty*>(other)) {
        changeValueState([&] {
            m_value = numeric->m_value;
            m_keys = numeric->m_keys;
            assignMap(numeric->m_map);
        });
        emit keysChanged();
    }
}

void OxNumericProperty::save(OxOutFile* file)
{
    OxProperty::save(file);
    file->writeDoubleSection(SectionValue, m_value);
    file->startSection(SectionLimits);
    file->writeDouble(m_default);
    file->writeDouble(m_min);
    file->writeDouble(m_max);
    file->writeFloat(m_sensitivity);
    file->endSection();
    // One bit per flag, read back with the same masks: clamped and mappable together give 1 + 4 =
    // 5.
    file->writeIntSection(SectionNumericFlags,
                          (m_clamped ? 1 : 0) | (m_displayAsPercent ? 2 : 0) | (m_mappable ? 4 : 0) | (m_mustHaveMap ? 8 : 0));
    // Keys, map and link are written only when present.
    if (!m_keys.isEmpty()) {
        file->startSection(SectionKeys);
        file->writeInt(m_keys.size());
        for (const OxPropertyKey& key : qAsConst(m_keys)) {
            file->writeInt(key.time);
            file->writeDouble(key.value);
            file->writeInt(key.interpolation);
            file->writeFloat(key.tension);
            file->writeFloat(key.continuity);
            file->writeFloat(key.bias);
        }
        file->endSection();
    }
    if (m_map)
        file->writePointerSection(SectionMap, m_map, 0);
    if (m_link)
        file->writePointerSection(SectionLink, m_link, 0);
}

bool OxNumericProperty::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionValue:
        // Stored as read, without limits, which follow in a later section and are applied when the
        // value is read.
        m_value = file->readDouble();
        return true;
    case SectionLimits:
        m_default = file->readDouble();
        m_min = file->readDouble();
        m_max = file->readDouble();
        m_sensitivity = file->readFloat();
        return true;
    case SectionNumericFlags: {
        const int flags = file->readInt();
        m_clamped = flags & 1;
        m_displayAsPercent = flags & 2;
        m_mappable = flags & 4;
        m_mustHaveMap = flags & 8;
        return true;
    }
    case SectionKeys: {
        const int count = file->readInt();
        if (count < 0)
            throw OxReadError(QStringLiteral("Negative key count in %1").arg(getName()));
        // The section replaces existing keys instead of adding to them.
        m_keys.clear();
        for (int i = 0; i < count; ++i) {
            OxPropertyKey key;
            key.time = file->readInt();
            key.value = file->readDouble();
            key.interpolation = file->readInt();
            key.tension = file->readFloat();
            key.continuity = file->readFloat();
            key.bias = file->readFloat();
            // Equal times are refused too: the binary search needs sorted keys, and interpolation
            // divides by the gap between neighbours.
            if (!m_keys.isEmpty() && key.time <= m_keys.last().time)
                throw OxReadError(QStringLiteral("Keys of %1 are out of order").arg(getName()));
            m_keys.append(key);
        }
        return true;
    }
    case SectionMap:
    case SectionLink:
        // Both sections hold just a reference; setPointer tells them apart by id.
        file->readPointer();
        return true;
    default:
        return OxProperty::loadSection(file, id);
    }
}

void OxNumericProperty::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    switch (id) {
    case SectionMap:
        assignMap(OxAssertCast<OxTexture>(object));
        break;
    case SectionLink:
        // Links from a file pass the same cycle check as others, and a refused one stops the load
        // with an error.
        if (!linkTo(OxAssertCast<OxNumericProperty>(object)))
            throw OxReadError(QStringLiteral("The link of %1 would close a cycle").arg(getName()));
        break;
    default:
        OxProperty::setPointer(file, id, index, object);
    }
}

void OxNumericProperty::getAttributes(OxPropertySettings* settings) const
{
    if (!settings)
        return;
    OxProperty::getAttributes(settings);
    // This is the evaluated value at the current time, with link, controllers and limits applied.
    // Seventeen significant digits let a double be read back exactly.
    settings->setStringValue(QStringLiteral("Value"), QString::number(getDoubleValue(), 'g', 17));
    settings->setStringValue(QStringLiteral("Map"), m_map ? m_map->getFilename() : QString());
}

void OxNumericProperty::setAttributes(const OxPropertySettings* settings)
{
    if (!settings)
        return;
    OxProperty::setAttributes(settings);
    const QString value = QStringLiteral("Value");
    bool ok = false;
    double number = 0.0;
    switch (settings->getValueType(value)) {
    case OxSettings::StringValue:
        // Text that is not a number leaves ok false, and the value is then kept.
        number = settings->getStringValue(value).toDouble(&ok);
        break;
    case OxSettings::IntValue:
    case OxSettings::FloatValue:
        number = settings->getFloatValue(value);
        ok = true;
        break;
    default:
        break;
    }
    if (ok && std::isfinite(number))
        setDoubleValue(number);
    const QString map = QStringLiteral("Map");
    if (settings->getValueType(map) == OxSettings::StringValue && m_mappable) {
        const QString file = settings->getStringValue(map);
        // An empty filename removes the map, matching what getAttributes writes when there is
        // none.
        setMap(file.isEmpty() ? nullptr : OxImageMgr::sharedImage(file));
    }
}
