#pragma once

#include "oxmorphsourceitem.h"

#include <QDialog>
#include <QTreeWidgetItem>

namespace quillentest {

// The first option row under `source`, at any depth, for which `match` holds.
template <typename Match> OxMorphSourceItem* findOptionRow(QTreeWidgetItem* source, const Match& match)
{
    for (int i = 0; i < source->childCount(); ++i) {
        auto* row = dynamic_cast<OxMorphSourceItem*>(source->child(i));
        if (row && match(row))
            return row;
        if (OxMorphSourceItem* inner = findOptionRow(source->child(i), match))
            return inner;
    }
    return nullptr;
}

// The two ends of a run of the "Quillen Pro" dialog on one morph file: the
// file matches, or `extraVertices` more vertices make it match nothing.
struct RunCase {
    const char* what;
    int extraVertices;
    const char* logged;
    int result;
};
inline const RunCase runCases[] = {
    {"one vertex moved", 0, "Created morph successfully.", QDialog::Accepted},
    {"one vertex more", 1, "Geometry did not match, no morphs created.", QDialog::Rejected},
};

} // namespace quillentest
