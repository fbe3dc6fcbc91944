#pragma once

#include "oxmaterial.h"

#include <QObject>
#include <QPointer>
#include <QString>

// One exported surface: the application material and its export name, kept
// for the image copies at the end of the export.
class LuS_MatXrefItem : public QObject {
    Q_OBJECT
public:
    LuS_MatXrefItem(OxMaterial* material, const QString& exportName) : material(material), exportName(exportName) {}

    OxMaterial* getMaterial() const { return material; }
    QString getExportName() const { return exportName; }

private:
    QPointer<OxMaterial> material;
    QString exportName;
};
