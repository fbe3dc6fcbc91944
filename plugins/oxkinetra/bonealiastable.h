#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The name patterns that tie a template's bone names to bone labels of
// figures that spell them differently ("lThigh" to "Left Thigh").
class BoneAliasTable {
public:
    struct Row {
        QString name;
        QStringList patterns;
    };

    // The 56 rows in order.
    static const QVector<Row>& rows();
    // The patterns of the row named `name` (exact case); none without a row.
    static QStringList patternsFor(const QString& name);
    // Whether `label` is `name`, or contains a match of one of its row's
    // wildcard patterns, ignoring case.
    static bool matches(const QString& name, const QString& label);
};
