#pragma once

#include "oxq3checklistitem.h"

#include <QString>

// A row of a preset filter's options tree (columns "Label" and "Name"). Its
// row code, rtti() (also type()), tells the rows apart when a frame walks
// the tree; the rows of scene objects derive from it and show the texts of
// their object as it was when the row was made.
class OxSaveFilterListItem : public OxQ3CheckListItem {
public:
    enum { Rtti = 0xA1001 };

    // A row showing `text` in column 0 (nothing for a null text), after
    // `after` under `parent`, first under `parent`, or at the top of `list`.
    OxSaveFilterListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, const QString& text, CheckType checkType);
    OxSaveFilterListItem(QTreeWidgetItem* parent, const QString& text, CheckType checkType);
    OxSaveFilterListItem(QTreeWidget* list, const QString& text, CheckType checkType);

    int rtti() const { return type(); }

protected:
    OxSaveFilterListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, CheckType checkType, int rtti);
    OxSaveFilterListItem(QTreeWidgetItem* parent, CheckType checkType, int rtti);
    OxSaveFilterListItem(QTreeWidget* list, CheckType checkType, int rtti);

    // Column 0 and, unless null, column 1.
    void showTexts(const QString& label, const QString& name = QString());
};
