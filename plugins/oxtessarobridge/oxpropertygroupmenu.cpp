/*
 * Collects the property-group paths of the selection when the menu is built and turns the chosen
 * entry back into a path. Entry ids are indexes into m_paths, which therefore must not change once
 * the entries are in.
 */
#include "oxpropertygroupmenu.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxcreatepropertygroupdlg.h"
#include "oxpropertygrouptree.h"
#include "oxscene.h"
#include "oxskeleton.h"

namespace {

void appendGroupPaths(const OxPropertyGroup* group, QStringList& paths)
{
    // Siblings are walked in the loop and children by recursion, so a parent's path comes before
    // those of its children. Bones often repeat a path, hence the contains check.
    for (; group; group = group->getNextSibling()) {
        if (!paths.contains(group->getPath()))
            paths << group->getPath();
        appendGroupPaths(group->getFirstChild(), paths);
    }
}

void appendElementPaths(const OxElement* element, QStringList& paths)
{
    if (const OxPropertyGroupTree* tree = element->getPropertyGroups())
        appendGroupPaths(tree->getFirstChild(), paths);
}

} // namespace

OxPropertyGroupMenu::OxPropertyGroupMenu(QWidget* parent, const QString& name) : OxQ3PopupMenu(parent)
{
    setObjectName(name);
    insertItem(tr("Create..."), createId);
    addSeparator();
    m_paths = selectionGroupPaths();
    for (int id = 0; id < m_paths.size(); ++id)
        insertItem(m_paths[id], id);
}

QStringList OxPropertyGroupMenu::selectionGroupPaths()
{
    QStringList paths;
    OxNode* node = oxScene ? oxScene->getPrimarySelection() : nullptr;
    if (node && qobject_cast<OxBone*>(node))
        node = node->getSkeleton();
    // Checked after the step from bone to figure, because a bone without a skeleton leaves null
    // here as well.
    if (!node)
        return paths;
    appendElementPaths(node, paths);
    if (auto* figure = qobject_cast<OxSkeleton*>(node)) {
        QList<OxBone*> bones;
        figure->getAllBones(bones);
        for (const OxBone* bone : bones)
            appendElementPaths(bone, paths);
    }
    return paths;
}

QString OxPropertyGroupMenu::chooseGroup(const QString& current, const QPoint& pos)
{
    const int id = chooseId(pos);
    if (id == createId) {
        OxCreatePropertyGroupDlg dialog(oxApp ? oxApp->getDialogParent() : nullptr, QString());
        // The dialog opens with the present path, so the user edits it instead of starting from
        // nothing.
        dialog.setGroupPath(current);
        dialog.exec();
        return dialog.group();
    }
    // The range check sends a dismissed menu's id back to `current` and protects the index.
    return id >= 0 && id < m_paths.size() ? m_paths[id] : current;
}
