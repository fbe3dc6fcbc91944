#pragma once

#include <QList>

class OptNodeListProperty;
class QWidget;

// The collision-list edit of the property row and the cloth pane: the union
// of the lists' nodes in the node-list dialog, and on accept every list
// takes the choice in one undo step "Collision List Change". False when the
// dialog was cancelled.
bool editCollisionLists(const QList<OptNodeListProperty*>& lists, QWidget* parent);
