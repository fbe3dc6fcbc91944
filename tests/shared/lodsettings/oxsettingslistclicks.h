#pragma once

#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace oxtest {

// The rows of a settings list from the top, each as "node|scene|export".
QStringList listRows(const QTreeWidget& list);

// Clicks a column of a row of a shown settings list as the user does.
void clickListColumn(QTreeWidget* list, QTreeWidgetItem* row, int column);
// Clicks the column with the menu answered through the questions seam:
// entry `choice` (-1: the menu is left without a choice). The question the
// menu asked (its entries joined by " / "), empty when no menu opened.
QString clickAndChoose(QTreeWidget* list, QTreeWidgetItem* row, int column, int choice);

} // namespace oxtest
