#pragma once

#include "oxkinetrakeys.h"

#include <QString>
#include <QStringList>

// One entry of the bone-dynamics table: the stiffness of the bones whose
// label contains the base name or a match of one of the wildcard expressions.
struct BoneDynamicsData {
    QString baseName;
    QStringList expressions;
    float stiffness = OxKinetraKeys::DefaultStiffness;
};
