#pragma once

#include <QStyledItemDelegate>

// The delegate of the name column of a morph tree: its items are editable
// (for the method column) but the name itself never gets an editor.
class OxFakeItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
