/*
 * Rebuilds a block editor's port list and finds its rows again by port pointer rather than by text
 * or index. fillPortRows() only answers the row to select; showPortRow() selects it and needs a
 * row that is not null.
 */
#include "portlistrow.h"

#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderoutput.h"

#include <QTreeWidget>

PortListRow* portRowOf(const QTreeWidget* list, const TShaderInOutBase* port)
{
    for (int i = 0; port && i < list->topLevelItemCount(); ++i) {
        // The cast is unchecked, so the list may hold only PortListRow items at its top level.
        auto* row = static_cast<PortListRow*>(list->topLevelItem(i));
        if (row->m_port == port)
            return row;
    }
    return nullptr;
}

PortListRow* fillPortRows(QTreeWidget* list, const TShaderBlock* block, const TShaderInOutBase* remembered,
                          const std::function<void(PortListRow*)>& writeRow)
{
    // clear() deletes the old rows, so row pointers kept from before are dead after this.
    list->clear();
    QList<TShaderInOutBase*> ports;
    for (TShaderInput* input : block->inputs)
        ports.append(input);
    // Output 0 is left out; with no outputs the loop adds nothing.
    for (int i = 1; i < block->outputs.size(); ++i)
        ports.append(block->outputs.at(i));
    PortListRow* found = nullptr;
    for (TShaderInOutBase* port : qAsConst(ports)) {
        auto* row = new PortListRow(port);
        writeRow(row);
        list->addTopLevelItem(row);
        if (port == remembered)
            found = row;
    }
    if (!found && list->topLevelItemCount() > 0)
        found = static_cast<PortListRow*>(list->topLevelItem(0));
    return found;
}

void showPortRow(QTreeWidget* list, PortListRow* row)
{
    list->setCurrentItem(row);
    row->setSelected(true);
    list->scrollToItem(row);
}
