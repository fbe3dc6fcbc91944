#pragma once

#include "oxq3popupmenu.h"

class OxNode;

// The scene's visible nodes, each with its index in the scene's node list as id.
class OxSceneNodeMenu : public OxQ3PopupMenu {
    Q_OBJECT
public:
    OxSceneNodeMenu(QWidget* parent, const QString& name);

    // `current` when the menu is dismissed.
    OxNode* chooseNode(const QPoint& pos, OxNode* current);
};
