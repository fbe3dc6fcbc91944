#pragma once

#include "oxmorphsourceboolitem.h"

#include <QList>

// "Nuvora Exported:": whether this application exported the morph file;
// its three rows say how, so that the geometry maps back onto the figure.
class OxMorphKYExportItem : public OxMorphSourceBoolItem {
public:
    OxMorphKYExportItem(QTreeWidgetItem* parent, OxQuillen* options);

    void setOn(bool on) override;

private:
    QList<OxMorphSourceItem*> m_exportRows;
};
