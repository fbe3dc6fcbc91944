/*
 * Finds a morph tree row by its path of labels and picks an entry in that row's method editor
 * through the widgets.
 */
#include "oxmorphtreeclicks.h"

#include "oxmorphtreepage.h"

#include <QComboBox>
#include <QTreeWidget>

namespace oxtest {

QTreeWidgetItem* morphTreeRow(const QTreeWidget* tree, const QStringList& labels)
{
    QTreeWidgetItem* row = tree->invisibleRootItem();
    for (const QString& label : labels) {
        QTreeWidgetItem* parent = row;
        row = nullptr;
        for (int i = 0; i < parent->childCount() && !row; ++i)
            if (parent->child(i)->text(0) == label)
                row = parent->child(i);
        if (!row)
            return nullptr;
    }
    return row;
}

bool chooseMorphMethod(QTreeWidget* tree, QTreeWidgetItem* row, const QString& method)
{
    if (!row)
        return false;
    // edit() is given the current index, so the method cell must be made current first.
    tree->setCurrentItem(row, OxMorphTreePage::MethodColumn);
    tree->edit(tree->currentIndex());
    auto* editor = qobject_cast<QComboBox*>(tree->indexWidget(tree->currentIndex()));
    const int entry = editor ? editor->findText(method) : -1;
    if (entry < 0)
        return false;
    editor->setCurrentIndex(entry);
    // Setting the index in code does not emit activated(), which a user's pick does, so it is sent
    // here.
    emit editor->activated(entry);
    return true;
}

} // namespace oxtest
