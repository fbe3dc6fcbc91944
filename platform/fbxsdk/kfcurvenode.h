#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "kfcurve.h"

#include "fbxsdk_export.h"

// The curves of one property in one take, one per channel.
class FBXSDK_EXPORT KFCurveNode {
public:
    KFCurveNode(const QString& propertyName, const QStringList& channels);
    ~KFCurveNode();

    QString getName() const { return name; }
    int getCount() const { return int(curves.size()); }
    KFCurve* getCurve(int i) const;
    // The curve of the channel named `channel` ("X", "Intensity" …), or null.
    KFCurve* findCurve(const QString& channel) const;

private:
    QString name;
    std::vector<std::unique_ptr<KFCurve>> curves;
};
