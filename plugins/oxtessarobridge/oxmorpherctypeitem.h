#pragma once

#include "oxmorphsourceitem.h"

#include <QStringList>

class OxMorphControlCustomValueItem;

// "ERC Type: ": the kind of link from the control property to the morph;
// only the first kind ("ERC[DeltaAdd]") takes a custom value.
class OxMorphErcTypeItem : public OxMorphSourceItem {
public:
    OxMorphErcTypeItem(QTreeWidgetItem* parent, OxQuillen* options);

    // The link menu of an enabled row.
    void editValue(const QPoint& pos, int col) override;
    // "0" to "5" by the kind shown.
    QString valueText() const override;
    void setValueText(const QString& text) override;

    // Shows kind `type` (0 to 5; anything else changes nothing) and
    // switches the custom-value rows to match.
    void setErcType(int type);
    // Enables "Use Custom Value:" with `enabled` while the kind takes a
    // custom value, and "Value:" with it while that row is yes.
    void updateCustomValueItems(bool enabled);

private:
    static QStringList typeTexts();

    OxMorphControlCustomValueItem* m_useCustom;
};
