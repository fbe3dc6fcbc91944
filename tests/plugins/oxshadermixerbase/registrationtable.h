#pragma once

#include "oxguid.h"

#include <QString>
#include <QVector>

namespace oxtest {

// One class of the brick library's registration table, kept as test data,
// with the 128-bit value a script computed from its GUID text.
struct RegisteredClass {
    QString className;
    QString kind; // "plugin", "brick" or "action"
    QString guidText;
    QString guidHex; // 32 lower-case hex digits
};

QVector<RegisteredClass> registrationTable();
QString guidHex(const OxGUID& guid);

} // namespace oxtest
