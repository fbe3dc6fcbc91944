#pragma once

#include "oxbricksceneundoitem.h"

#include <QtGlobal>

class OxShaderBrick;

// The removal of the link between parameter paramA of brick A and parameter
// paramB of brick B, by brick ids and parameter indexes. Undo links them
// again; redo unlinks them. Ids the brick user no longer knows do nothing.
class OxConnectionRemovedItem : public OxBrickSceneUndoItem {
public:
    OxConnectionRemovedItem(OxBrickUserScene* scene, uint brickA, uint brickB, int paramA, int paramB);

    void undo() override;
    void redo() override;
    int size() const override { return 24; }

protected:
    void connectBricks();
    void disconnectBricks();

private:
    // Both bricks, or false when the scene or either brick is gone.
    bool findBricks(OxShaderBrick*& a, OxShaderBrick*& b) const;
    uint m_brickA;
    uint m_brickB;
    int m_paramA;
    int m_paramB;
};
