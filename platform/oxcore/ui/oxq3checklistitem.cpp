/*
 * Keeps a row's check state in m_state and mirrors it into Qt's check-state data. Clicks arrive
 * through setData, which turns them into setState; setState shows the state, passes it down to the
 * children of a check-box controller and then informs the parent controller. showState changes one
 * row without passing anything on, which keeps these updates from running in circles.
 */
#include "oxq3checklistitem.h"

OxQ3CheckListItem::OxQ3CheckListItem(QTreeWidget* list, CheckType checkType, int type)
    : OxQ3ListItem(list, type), m_checkType(checkType)
{
    init();
}

OxQ3CheckListItem::OxQ3CheckListItem(QTreeWidgetItem* parent, CheckType checkType, int type)
    : OxQ3ListItem(parent, type), m_checkType(checkType)
{
    init();
}

OxQ3CheckListItem::OxQ3CheckListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, CheckType checkType, int type)
    : OxQ3ListItem(parent, after, type), m_checkType(checkType)
{
    init();
}

void OxQ3CheckListItem::init()
{
    setFlags(flags() | Qt::ItemIsUserCheckable);
    showState(Off);
}

void OxQ3CheckListItem::showState(ToggleState state)
{
    m_state = state;
    // Indexed by ToggleState, so the order has to match the enum: NoChange is 1 and gives
    // PartiallyChecked.
    static const Qt::CheckState shown[] = {Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked};
    // While this is set, setData hands check-state writes straight to the base class and does not
    // treat them as clicks.
    m_passing = true;
    QTreeWidgetItem::setData(0, Qt::CheckStateRole, shown[state]);
    m_passing = false;
}

OxQ3CheckListItem* OxQ3CheckListItem::parentCheckItem() const
{
    // Null for a top-level row and for a parent that is no check item.
    return dynamic_cast<OxQ3CheckListItem*>(parent());
}

OxQ3CheckListItem* OxQ3CheckListItem::checkChild(int index) const
{
    return dynamic_cast<OxQ3CheckListItem*>(child(index));
}

void OxQ3CheckListItem::setState(ToggleState state)
{
    // Only a check-box controller has a third state of its own.
    if (state == NoChange && m_checkType != CheckBoxController)
        state = Off;
    showState(state);
    // Each child calls back into followChildren, so the controller may change on the way. With two
    // children off, setting it on gives On, then NoChange after the first child, then On after the
    // second.
    if (m_checkType == CheckBoxController && state != NoChange) {
        for (int i = 0; i < childCount(); ++i)
            if (OxQ3CheckListItem* item = checkChild(i))
                item->setState(state);
    }
    OxQ3CheckListItem* controller = parentCheckItem();
    if (!controller)
        return;
    if (controller->checkType() == CheckBoxController) {
        controller->followChildren();
    } else if (controller->checkType() == RadioButtonController && m_checkType == RadioButton && state == On) {
        // Siblings are switched off with showState, since setState would look up the controller
        // again for each of them.
        for (int i = 0; i < controller->childCount(); ++i) {
            OxQ3CheckListItem* sibling = controller->checkChild(i);
            if (sibling && sibling != this && sibling->checkType() == RadioButton)
                sibling->showState(Off);
        }
    }
}

void OxQ3CheckListItem::followChildren()
{
    // A partly checked child counts as both on and off, so one such child is enough to make the
    // controller NoChange.
    bool anyOn = false;
    bool anyOff = false;
    for (int i = 0; i < childCount(); ++i) {
        if (const OxQ3CheckListItem* item = checkChild(i)) {
            anyOn = anyOn || item->state() != Off;
            anyOff = anyOff || item->state() != On;
        }
    }
    // Without check children the controller keeps its own state.
    if (!anyOn && !anyOff)
        return;
    const ToggleState state = anyOn && anyOff ? NoChange : (anyOn ? On : Off);
    // An unchanged state ends the climb, as the controllers above have nothing new to follow.
    if (state == m_state)
        return;
    showState(state);
    if (OxQ3CheckListItem* controller = parentCheckItem(); controller && controller->checkType() == CheckBoxController)
        controller->followChildren();
}

void OxQ3CheckListItem::setData(int column, int role, const QVariant& value)
{
    if (column != 0 || role != Qt::CheckStateRole || m_passing) {
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    const auto shown = static_cast<Qt::CheckState>(value.toInt());
    OxQ3CheckListItem* controller = parentCheckItem();
    // This holds just for radio buttons directly under a radio controller; one elsewhere can be
    // switched off by a click.
    if (shown == Qt::Unchecked && m_checkType == RadioButton && controller && controller->checkType() == RadioButtonController) {
        // Clicking the radio button that is on leaves it on.
        showState(m_state);
        return;
    }
    // A click on a partly checked controller turns it and its children on.
    setState(shown == Qt::Unchecked ? Off : On);
}
