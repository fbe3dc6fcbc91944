/*
 * Owns one curve per channel, made in the constructor in the order of the channel names.
 */
#include "kfcurvenode.h"

KFCurveNode::KFCurveNode(const QString& propertyName, const QStringList& channels) : name(propertyName)
{
    for (const QString& channel : channels)
        curves.push_back(std::make_unique<KFCurve>(channel));
}

KFCurveNode::~KFCurveNode() = default;

// The curve stays owned by the node and must not be used after it.
KFCurve* KFCurveNode::getCurve(int i) const
{
    return i >= 0 && i < getCount() ? curves[size_t(i)].get() : nullptr;
}

KFCurve* KFCurveNode::findCurve(const QString& channel) const
{
    // The match is case-sensitive, and the first of two equal names wins.
    for (const auto& curve : curves)
        if (curve->getName() == channel)
            return curve.get();
    return nullptr;
}
