/*
 * Implements a tree of check boxes in which a tristate row sums up the rows below it. A click
 * passes through setData to activate, which picks the next state; changeState then pushes it down
 * to the children and has the tristate rows above work theirs out again. A tristate row cycles
 * from mixed to On to Off and back to mixed, so the mixed pattern is remembered before On
 * overwrites it.
 */
#include "optmultinodelistitem.h"

#include "oxnode.h"
#include "oxskeleton.h"

#include <QCoreApplication>

OptMultiNodeListItem::OptMultiNodeListItem(QTreeWidget* list, OxNode* node, bool tristate)
    : OxQ3CheckListItem(list, tristate ? CheckBoxController : CheckBox, RowCode), m_tristate(tristate), m_node(node)
{
    init();
}

OptMultiNodeListItem::OptMultiNodeListItem(QTreeWidgetItem* parent, OxNode* node, bool tristate)
    : OxQ3CheckListItem(parent, tristate ? CheckBoxController : CheckBox, RowCode), m_tristate(tristate), m_node(node)
{
    init();
}

void OptMultiNodeListItem::init()
{
    setText(0, m_node ? m_node->getLabel() : QCoreApplication::translate("OxApp", "Nodeless"));
    setFlags(flags() & ~(Qt::ItemIsDragEnabled | Qt::ItemIsEditable));
    // Rows of skeletons start collapsed, all others expanded.
    setExpanded(!qobject_cast<OxSkeleton*>(m_node));
}

OptMultiNodeListItem* OptMultiNodeListItem::nodeChild(int index) const
{
    // Gives null for a child of another class as well, so callers test each result.
    return dynamic_cast<OptMultiNodeListItem*>(child(index));
}

void OptMultiNodeListItem::setData(int column, int role, const QVariant& value)
{
    // A click in the check box arrives as a new check state.
    if (column == 0 && role == Qt::CheckStateRole) {
        // The state carried by the click is dropped, as activate works out the next one from the
        // current state.
        activate();
        return;
    }
    OxQ3CheckListItem::setData(column, role, value);
}

void OptMultiNodeListItem::activate()
{
    if (!m_tristate) {
        changeState(isOn() ? Off : On);
        return;
    }
    switch (state()) {
    case On:
        changeState(Off);
        return;
    case Off:
        // Children that were On and Off before two clicks get those states back here, and the row
        // then reads as mixed again.
        recallStates();
        workOutFromChildren();
        return;
    case NoChange:
        // Must come before changeState, which overwrites the children's states.
        rememberStates();
        changeState(On);
        return;
    }
}

void OptMultiNodeListItem::changeState(ToggleState state)
{
    setState(state);
    // NoChange describes a mixture and is not pushed down; On and Off reach every node row below.
    if (state != NoChange)
        for (int i = 0; i < childCount(); ++i)
            if (OptMultiNodeListItem* item = nodeChild(i))
                item->changeState(state);
    // The climb continues past rows that are not tristate; they keep their own state.
    for (auto* above = dynamic_cast<OptMultiNodeListItem*>(parent()); above;
         above = dynamic_cast<OptMultiNodeListItem*>(above->parent()))
        if (above->isTristate())
            above->workOutFromChildren();
}

void OptMultiNodeListItem::rememberStates()
{
    m_remembered = state();
    for (int i = 0; i < childCount(); ++i)
        if (OptMultiNodeListItem* item = nodeChild(i))
            item->rememberStates();
}

void OptMultiNodeListItem::recallStates()
{
    for (int i = 0; i < childCount(); ++i)
        if (OptMultiNodeListItem* item = nodeChild(i)) {
            // Restores the rows below only; the row the call starts on gets its state from
            // workOutFromChildren.
            item->recallStates();
            item->setState(item->m_remembered);
        }
}

void OptMultiNodeListItem::workOutFromChildren()
{
    const OptMultiNodeListItem* first = nullptr;
    bool shared = true;
    for (int i = 0; i < childCount(); ++i)
        if (const OptMultiNodeListItem* item = nodeChild(i)) {
            first = first ? first : item;
            // Comparing with the first child is enough: On, On gives On, while On, Off gives
            // NoChange. Children that are all mixed also give NoChange.
            shared = shared && item->state() == first->state();
        }
    // A row without node children keeps the state it has.
    if (!first)
        return;
    // Setting a shared On or Off again changes nothing below.
    setState(shared ? first->state() : NoChange);
}

void OptMultiNodeListItem::workOutTree()
{
    // Children are settled first, because a tristate row reads their finished states.
    for (int i = 0; i < childCount(); ++i)
        if (OptMultiNodeListItem* item = nodeChild(i))
            item->workOutTree();
    if (m_tristate)
        workOutFromChildren();
}
