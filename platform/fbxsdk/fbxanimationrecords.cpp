/*
 * Collects the keyed curves of a scene's properties as records in an object table and ties them to
 * takes. The constructor reserves a layer id for each take, so that curve nodes can connect to a
 * layer before its record exists. addPropertyCurves gathers the channels of each property and
 * hands them to addCurveNode, which writes the node and its curves and widens the take's span.
 * addStacks comes last, because it writes those spans as the start and stop times.
 */
#include "fbxanimationrecords.h"

#include <algorithm>
#include <limits>

#include "fbxobjecttable.h"
#include "fbxproperties70.h"
#include "kfbxobject.h"
#include "kfbxscene.h"
#include "kfcurvenode.h"

// The scene's own list keeps its order at the front; the contains test stops a take from being
// added again for each further property that names it.
QStringList FbxAnimationRecords::takesOf(const KFbxScene& scene)
{
    QStringList takes = scene.getTakeNames();
    for (KFbxObject* object : scene.reachableObjects())
        for (int i = 0; i < object->getPropertyCount(); ++i)
            for (const auto& entry : object->propertyCurveNodes(i))
                if (!takes.contains(entry.first))
                    takes.append(entry.first);
    return takes;
}

FbxAnimationRecords::FbxAnimationRecords(FbxObjectTable& table, const QStringList& takes) : table(table), takeNames(takes)
{
    for (const QString& take : takeNames)
        layers.insert(take, table.newId());
}

void FbxAnimationRecords::addPropertyCurves(KFbxObject& object)
{
    // A property contributes one curve node for each take that animates it, all sharing the same
    // current values as channel defaults.
    for (int i = 0; i < object.getPropertyCount(); ++i) {
        const KFbxPropertyDefinition& definition = object.propertyDefinition(i);
        const KFbxProperty property = object.getProperty(i);
        QVector<double> values;
        if (definition.kind == KFbxPropertyDefinition::Double3) {
            const KFbxVector4 v = property.getDouble3();
            values = {v[0], v[1], v[2]};
        } else {
            values = {property.getDouble()};
        }
        QByteArray nodeName = definition.fileName.toUtf8();
        // "Lcl Translation" becomes "T": four characters of prefix are skipped and one is kept.
        // The full name still goes to addCurveNode as the property to connect to.
        if (nodeName.startsWith("Lcl "))
            nodeName = nodeName.mid(4, 1); // "T", "R", "S"
        for (const auto& [take, curveNode] : object.propertyCurveNodes(i)) {
            QStringList channels;
            QVector<const KFCurve*> curves;
            for (int c = 0; c < curveNode->getCount(); ++c) {
                // A triple names its channels after its curves; a single value has one name, the
                // property's own.
                channels.append(definition.kind == KFbxPropertyDefinition::Double3 ? curveNode->getCurve(c)->getName()
                                                                                   : definition.fileName);
                curves.append(curveNode->getCurve(c));
            }
            addCurveNode(take, table.idOf(&object), definition.fileName.toUtf8(), nodeName, channels, values, curves);
        }
    }
}

void FbxAnimationRecords::addStacks()
{
    for (const QString& take : takeNames) {
        const auto [start, stop] = span(take);
        const qint64 stack = table.newId();
        FbxRecord& record = table.addObject("AnimationStack", stack, "AnimStack", take, "");
        FbxProperties70 p(record);
        p.addTime("LocalStart", start);
        p.addTime("LocalStop", stop);
        p.addTime("ReferenceStart", start);
        p.addTime("ReferenceStop", stop);
        // An empty property list gives the layer the block the readers expect of every object.
        table.addObject("AnimationLayer", layers.value(take), "AnimLayer", QStringLiteral("BaseLayer"), "").add("Properties70");
        table.connect(layers.value(take), stack);
    }
}

QPair<qint64, qint64> FbxAnimationRecords::span(const QString& take) const
{
    // A take that never had a keyed curve has no entry here, so its stack gets 0 for both times.
    return spans.value(take, qMakePair(qint64(0), qint64(0)));
}

QPair<qint64, qint64> FbxAnimationRecords::wholeSpan(QPair<qint64, qint64> fallback) const
{
    if (spans.isEmpty())
        return fallback;
    // Starts inside out, so that the first span replaces both ends. Spans of 0 to 100 and 50 to
    // 200 give 0 to 200.
    QPair<qint64, qint64> whole(std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min());
    for (const auto& span : spans)
        whole = qMakePair(std::min(whole.first, span.first), std::max(whole.second, span.second));
    return whole;
}

// The curve must hold at least one key, which addCurveNode checks before the call. The first and
// last keys stand for the whole range, so keys have to be in time order.
void FbxAnimationRecords::widenSpan(const QString& take, const KFCurve& curve)
{
    const qint64 first = curve.keyGetTime(0).get();
    const qint64 last = curve.keyGetTime(curve.keyGetCount() - 1).get();
    auto span = spans.find(take);
    if (span == spans.end())
        spans.insert(take, qMakePair(first, last));
    else
        *span = qMakePair(std::min(span->first, first), std::max(span->second, last));
}

// The three lists run in parallel by channel, and channels must be at least as long as curves. A
// missing value counts as 0, and a null curve is passed over.
void FbxAnimationRecords::addCurveNode(const QString& take, qint64 target, const QByteArray& property, const QByteArray& nodeName,
                                       const QStringList& channels, const QVector<double>& values,
                                       const QVector<const KFCurve*>& curves)
{
    // One keyed channel is enough for the node, which then lists every channel with its default;
    // channels without keys get no curve.
    const bool keyed = std::any_of(curves.begin(), curves.end(), [](const KFCurve* c) { return c && c->keyGetCount() > 0; });
    if (!keyed || !layers.contains(take))
        return;
    const qint64 curveNode = table.newId();
    FbxRecord& record = table.addObject("AnimationCurveNode", curveNode, "AnimCurveNode", QString::fromUtf8(nodeName), "");
    {
        FbxProperties70 p(record);
        for (int c = 0; c < channels.size(); ++c)
            p.addDouble(("d|" + channels[c].toUtf8()).constData(), "Number", "", "A", values.value(c));
    }
    table.connect(curveNode, layers.value(take));
    // The node hangs from two parents: the layer, which places it in the take, and the target's
    // property, which it drives.
    table.connect(curveNode, target, property);
    for (int c = 0; c < curves.size(); ++c)
        if (curves[c] && curves[c]->keyGetCount() > 0) {
            widenSpan(take, *curves[c]);
            addCurve(*curves[c], values.value(c), curveNode, "d|" + channels[c].toUtf8());
        }
}

// Writes times and values as parallel arrays, one entry per key, and the interpolation flags
// run-length coded beside them.
void FbxAnimationRecords::addCurve(const KFCurve& curve, double defaultValue, qint64 curveNode, const QByteArray& channel)
{
    std::vector<qint64> times;
    std::vector<float> keyValues;
    // Runs of keys with the same interpolation share one attribute entry.
    std::vector<qint32> flags, refCounts;
    for (int k = 0; k < curve.keyGetCount(); ++k) {
        times.push_back(curve.keyGetTime(k).get());
        keyValues.push_back(curve.keyGetValue(k));
        const qint32 flag = curve.keyGetInterpolation(k);
        // Only neighbouring keys are merged: flags A A B A give the entries A, B, A with counts 2,
        // 1, 1, which add up to the number of keys.
        if (!flags.empty() && flags.back() == flag) {
            ++refCounts.back();
        } else {
            flags.push_back(flag);
            refCounts.push_back(1);
        }
    }
    const qint64 id = table.newId();
    FbxRecord& record = table.addObject("AnimationCurve", id, "AnimCurve", QString(), "");
    record.add("Default", {defaultValue});
    record.add("KeyVer", {qint32(4008)});
    record.add("KeyTime", {std::move(times)});
    record.add("KeyValueFloat", {std::move(keyValues)});
    // Copied and not moved, since the next line still needs its size: each entry has four floats
    // of attribute data, all zero here.
    record.add("KeyAttrFlags", {flags});
    record.add("KeyAttrDataFloat", {std::vector<float>(flags.size() * 4, 0.0f)});
    record.add("KeyAttrRefCount", {std::move(refCounts)});
    table.connect(id, curveNode, channel);
}
