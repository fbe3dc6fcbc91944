/*
 * Lets the user choose a numeric property of an element from a menu, or create one. m_selected
 * carries the result: chooseProperty fills it with the current property, the slots connected in
 * the constructor may replace it, and chooseProperty returns what it then holds. The signals must
 * therefore be handled before activate returns.
 */
#include "oxpropertytreemenu.h"

#include "oxapp.h"
#include "oxcreatepropertydlg.h"
#include "oxnode.h"
#include "oxnumericproperty.h"
#include "oxpropertygrouptree.h"
#include "oxquestions.h"

#include <memory>

OxPropertyTreeMenu::OxPropertyTreeMenu(const QString& defaultName, OxElement* element, QWidget* parent, const QString& name)
    : OxPropertyTreeSubMenu(parent, name), m_defaultName(defaultName), m_element(element)
{
    // A missing element and an element without a group tree are treated alike and get the "- none
    // -" entry.
    OxPropertyGroupTree* tree = element ? element->getPropertyGroups() : nullptr;
    insertItem(tr("Create..."), CreateId);
    addSeparator();
    insertItem(defaultName, DefaultNameId);
    addSeparator();
    if (tree)
        addGroupChain(tree->getFirstChild());
    else
        insertItem(tr("- none -"), NoneId);
    connect(this, &OxPropertyTreeSubMenu::propertySelected, this, &OxPropertyTreeMenu::setSelectedProperty);
    connect(this, &OxPropertyTreeSubMenu::createProperty, this, &OxPropertyTreeMenu::doCreateProperty);
}

OxNumericProperty* OxPropertyTreeMenu::chooseProperty(const QPoint& pos, OxNumericProperty* current)
{
    // Set before the menu opens, so a cancelled creation returns the old property and not one from
    // an earlier call.
    m_selected = current;
    QAction* chosen = chooseAction(pos);
    if (!chosen)
        return current;
    // The entry's own level knows what it stands for.
    if (auto* level = qobject_cast<OxPropertyTreeSubMenu*>(chosen->parent()))
        level->activate(chosen);
    return m_selected;
}

void OxPropertyTreeMenu::doCreateProperty(const QString& groupPath)
{
    OxCreatePropertyDlg dialog(oxApp ? oxApp->getDialogParent() : nullptr, QStringLiteral("PropertyTreeMenuCreateDlg"), true,
                               OxCreatePropertyDlg::FloatType, false, true);
    const OxPropertyGroupTree* tree = m_element ? m_element->getPropertyGroups() : nullptr;
    dialog.setGroupPaths(tree ? tree->collectAllPaths() : QStringList());
    // Without a group the dialog proposes a default one; otherwise it starts in the group given.
    dialog.setGroupPath(groupPath.isEmpty() ? QStringLiteral("Morphs/Quillen") : groupPath);
    dialog.setPropertyName(m_defaultName);
    dialog.setPropertyLabel(m_defaultName);
    if (auto* node = qobject_cast<OxNode*>(m_element.data()))
        dialog.setNodes({node});
    if (OxQuestions::execDialog(&dialog) != QDialog::Accepted)
        return;
    // The unique_ptr deletes a property that is not numeric. A numeric one is released first, so
    // that it outlives this method and can be returned through m_selected.
    std::unique_ptr<OxProperty> made(dialog.createProperty(nullptr));
    if (auto* numeric = qobject_cast<OxNumericProperty*>(made.get())) {
        made.release();
        m_selected = numeric;
    }
}
