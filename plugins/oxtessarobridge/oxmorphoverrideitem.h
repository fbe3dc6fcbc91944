#pragma once

#include "oxmorphsourceitem.h"

#include <QStringList>

class OxMorphSourceBoolItem;

// "Overwrite Existing:": what creation does with a morph of the same name:
// "Make Unique" (0), "Deltas and ERC Links" (1) or "Deltas Only" (2).
class OxMorphOverrideItem : public OxMorphSourceItem {
public:
    OxMorphOverrideItem(QTreeWidgetItem* parent, OxQuillen* options);

    // The overwrite menu of an enabled row; a dismissed menu changes nothing.
    void editValue(const QPoint& pos, int col) override;
    void setValueText(const QString& text) override;
    // Shows mode `value` ("Clean Up Orphans:" counts only while overwriting) and stores it.
    virtual void setOverride(short value);

private:
    static QStringList modeTexts();

    // "Clean Up Orphans:": whether an overwrite removes the old morph from a node that gets no new one.
    OxMorphSourceBoolItem* m_cleanUp;
};
