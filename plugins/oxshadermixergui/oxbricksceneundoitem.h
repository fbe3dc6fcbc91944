#pragma once

#include "oxundoitem.h"

class OxBrickUserScene;

// An undo step of the mixer canvas. It names bricks by id, so it outlives
// their graphics items, and it does nothing once its scene is gone: the
// scene clears the pointer of every item registered with it.
class OxBrickSceneUndoItem : public OxUndoItem {
public:
    explicit OxBrickSceneUndoItem(OxBrickUserScene* scene);
    ~OxBrickSceneUndoItem() override;

    int size() const override { return 4; }
    OxBrickUserScene* getScene() const { return m_scene; }
    // Called by the scene when it goes away.
    void clearScene() { m_scene = nullptr; }

private:
    OxBrickUserScene* m_scene;
};
