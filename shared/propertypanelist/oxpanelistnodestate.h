#pragma once

#include <QList>
#include <QString>

class OxNode;

// How a property list showed one group: its path ("Body/Arms"), collapsed, shown.
struct OxPaneListGroupState {
    QString path;
    bool collapsed = false;
    bool visible = true;
};

// How a property list showed one node: where it was scrolled and its groups.
struct OxPaneListNodeState {
    // Identity only: the state may outlive the node until the owner removes it.
    const OxNode* node = nullptr;
    int scrollPosition = 0;
    QList<OxPaneListGroupState> groups;
};
