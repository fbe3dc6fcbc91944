#pragma once

#include <QTreeWidgetItem>
#include <functional>

class QTreeWidget;
class TShaderBlock;
class TShaderInOutBase;

// One row of a block editor's port list, with the port it shows.
class PortListRow : public QTreeWidgetItem {
public:
    explicit PortListRow(TShaderInOutBase* port) : m_port(port) {}
    TShaderInOutBase* m_port;
};

// The row of `list` that shows `port`, or none.
PortListRow* portRowOf(const QTreeWidget* list, const TShaderInOutBase* port);

// Fills the emptied `list` with a row per port of `block` (its inputs, then
// its outputs after the result), each written by `writeRow`; answers the row
// of `remembered`, else the first row, else none.
PortListRow* fillPortRows(QTreeWidget* list, const TShaderBlock* block, const TShaderInOutBase* remembered,
                          const std::function<void(PortListRow*)>& writeRow);

// Makes `row` the current, selected and visible row of `list`.
void showPortRow(QTreeWidget* list, PortListRow* row);
