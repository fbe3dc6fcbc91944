#pragma once

#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace oxtest {

// The row of an exporter's morph tree reached from its top-level rows
// through the labels of the rows below, or null.
QTreeWidgetItem* morphTreeRow(const QTreeWidget* tree, const QStringList& labels);

// Chooses `method` ("Bake", "Export", "Ignore") in the editor of the row's
// method column, as a click does. Whether the editor offered it.
bool chooseMorphMethod(QTreeWidget* tree, QTreeWidgetItem* row, const QString& method);

} // namespace oxtest
