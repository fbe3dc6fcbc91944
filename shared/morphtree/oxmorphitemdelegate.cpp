/*
 * Edits a method cell with a combo box that needs a single choice. createEditor fills the box,
 * setEditorData opens it, and choosing an entry runs itemSelected, which makes the view call
 * setModelData and then close the editor.
 */
#include "oxmorphitemdelegate.h"

#include "oxmorphtreepage.h"

#include <QComboBox>

QStringList OxMorphItemDelegate::methods()
{
    return {QLatin1String(OxMorphTreePage::BakeMethod), QLatin1String(OxMorphTreePage::ExportMethod),
            QLatin1String(OxMorphTreePage::IgnoreMethod)};
}

QWidget* OxMorphItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* box = new QComboBox(parent);
    box->addItems(methods());
    // The match is exact and case-sensitive; a text that is not one of the methods gives -1, and
    // the box opens with no current entry.
    box->setCurrentIndex(box->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    // activated fires on user choice only, and also when the current entry is chosen again, so
    // that choice is committed too.
    connect(box, QOverload<int>::of(&QComboBox::activated), this, &OxMorphItemDelegate::itemSelected);
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

void OxMorphItemDelegate::setEditorData(QWidget* editor, const QModelIndex&) const
{
    // The current entry was chosen by createEditor; the list opens at once
    // so that one click picks the method.
    if (auto* box = qobject_cast<QComboBox*>(editor))
        box->showPopup();
}

void OxMorphItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor))
        model->setData(index, box->currentText(), Qt::DisplayRole);
    // Emitted after the write, because the page reads the new method from the index to hand it to
    // the descendants.
    emit itemModified(index);
}

QString OxMorphItemDelegate::displayText(const QVariant& value, const QLocale&) const
{
    return value.toString();
}

void OxMorphItemDelegate::itemSelected(int)
{
    if (auto* box = qobject_cast<QComboBox*>(sender())) {
        // Commit has to come before close: the view reads the box's text while handling
        // commitData, and closing gives the editor up.
        emit commitData(box);
        emit closeEditor(box, QAbstractItemDelegate::NoHint);
    }
}
