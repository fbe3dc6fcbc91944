#pragma once

#include "ctemplatedata.h"

#include <QString>
#include <QStringList>
#include <QVector>

// A template set: the figures it serves, their bone-dynamics file and the
// templates in file order.
struct CTemplateSetData {
    QString name;
    QString dynamicsFile;
    QStringList geometry;
    QVector<CTemplateData> templates;
};
