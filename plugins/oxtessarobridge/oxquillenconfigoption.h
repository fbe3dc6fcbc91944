#pragma once

#include "oxpropertysettings.h"

#include <QString>
#include <QVector>

// One option element of a Quillen configuration file as read: the option
// row's element name, its value text, the options nested in it and, for a
// "Property" element with content, the control property's settings.
struct OxQuillenConfigOption {
    QString name;
    QString value;
    bool hasProperty = false;
    OxPropertySettings property;
    QVector<OxQuillenConfigOption> children;

    // The first option named `name` below this one, at any depth in document order; null when none.
    const OxQuillenConfigOption* find(const QString& name) const;
    OxQuillenConfigOption* find(const QString& name);
};
