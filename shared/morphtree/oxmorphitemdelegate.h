#pragma once

#include <QStyledItemDelegate>

// The delegate of the method column of a morph tree: a combo box of the
// untranslated methods "Bake", "Export" and "Ignore" that opens at once and
// commits as soon as an entry is chosen; itemModified tells the page, which
// passes the method on to the item's descendants.
class OxMorphItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The methods in the order the editor offers them.
    static QStringList methods();

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;

Q_SIGNALS:
    void itemModified(const QModelIndex& index) const;

private Q_SLOTS:
    void itemSelected(int index);
};
