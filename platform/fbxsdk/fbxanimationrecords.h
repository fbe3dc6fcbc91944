#pragma once

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class FbxObjectTable;
class KFbxObject;
class KFbxScene;
class KFCurve;

// The animation of a document: per take an animation stack with one layer,
// and per animated property a curve node ("T", "R", "S" for the transform,
// else the property's file name) with one curve per keyed channel ("d|X",
// "d|Intensity" …). Key times are in the file's ticks; each run of keys
// with the same interpolation shares one attribute entry.
class FbxAnimationRecords {
public:
    // The scene's takes, then any other take that a property's curves name, in the order met.
    static QStringList takesOf(const KFbxScene& scene);

    FbxAnimationRecords(FbxObjectTable& table, const QStringList& takes);
    const QStringList& takes() const { return takeNames; }

    // The curves of every animatable property of a written object.
    void addPropertyCurves(KFbxObject& object);
    // One animated property in one take, connected to the target's property; nothing without keys or for an unknown take.
    void addCurveNode(const QString& take, qint64 target, const QByteArray& property, const QByteArray& nodeName,
                      const QStringList& channels, const QVector<double>& values, const QVector<const KFCurve*>& curves);
    // The stacks and their layers, once every curve is in.
    void addStacks();

    // The first and last key time of a take; (0, 0) for one without keys.
    QPair<qint64, qint64> span(const QString& take) const;
    // The span of all takes; `fallback` when there are no keys.
    QPair<qint64, qint64> wholeSpan(QPair<qint64, qint64> fallback) const;

private:
    void addCurve(const KFCurve& curve, double defaultValue, qint64 curveNode, const QByteArray& channel);
    void widenSpan(const QString& take, const KFCurve& curve);

    FbxObjectTable& table;
    QStringList takeNames;
    QHash<QString, qint64> layers;
    QHash<QString, QPair<qint64, qint64>> spans;
};
