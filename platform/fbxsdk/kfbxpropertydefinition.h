#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// How an object declares one of its properties: its kind, its start value,
// its names and how the file's property list types it.
struct KFbxPropertyDefinition {
    enum Kind { Bool, Integer, Enum, Number, Double3, String, Slot };

    QString name; // the scene model's name
    Kind kind = Number;
    QVariant value;   // double, bool, int, QString, or a QVector<double> of three
    QString fileName; // the name in the file; empty means `name`
    QString fileType; // the file's two type words as "first|second"; empty for the kind's own
    bool animatable = false;
    QString channel; // the curve name of an animatable number; empty means `name`

    static KFbxPropertyDefinition of(const QString& name, Kind kind, const QVariant& value)
    {
        return {name, kind, value, {}, {}, false, {}};
    }
    static KFbxPropertyDefinition number(const QString& name, double value, bool animatable = false)
    {
        return {name, Number, value, {}, {}, animatable, {}};
    }
    static KFbxPropertyDefinition vector(const QString& name, double x, double y, double z, const QString& fileType = {},
                                         bool animatable = false)
    {
        return {name, Double3, QVariant::fromValue(QVector<double>{x, y, z}), {}, fileType, animatable, {}};
    }
};
Q_DECLARE_METATYPE(QVector<double>)
