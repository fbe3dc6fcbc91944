#pragma once

#include <QString>

class OxNode;
class QTreeWidgetItem;

// One bone of the figure: its label (its name when exporting), the name it
// has in the file, its depth below the figure (1 for the first bone).
class CSkelHeader {
public:
    QString name;
    QString tname;
    int depth = 0;
    OxNode* node = nullptr;
    bool exported = true;
    QTreeWidgetItem* item = nullptr;
};
