#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantList>

// A script helper that preset scripts create with `new OxArrayHelper`:
// searches script arrays by value or by object name.
class OxArrayHelper : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE OxArrayHelper();

public Q_SLOTS:
    // A copy of `list` with `value` appended unless it is already there; an
    // invalid or null value is never found, so it is appended every time.
    QVariantList addToArray(const QVariantList& list, const QVariant& value);
    // The index of the first element equal to `value`, or -1 (always -1 for
    // an invalid or null value).
    int isInArray(const QVariantList& list, const QVariant& value);
    // The index of the first object element named as `obj`, or -1.
    int isInArrayByName(const QVariantList& list, QObject* obj);
};
