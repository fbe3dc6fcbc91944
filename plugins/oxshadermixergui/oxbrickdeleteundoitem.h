#pragma once

#include "oxbricksceneundoitem.h"

#include <QPointer>

class OxShaderBrick;

// The removal of one brick from the canvas. While the step exists it keeps
// the removed brick alive; undo puts it back with its old id and place.
class OxBrickDeleteUndoItem : public OxBrickSceneUndoItem {
public:
    OxBrickDeleteUndoItem(OxShaderBrick* brick, OxBrickUserScene* scene);
    ~OxBrickDeleteUndoItem() override;

    void undo() override;
    void redo() override;
    int size() const override { return 12; }

private:
    QPointer<OxShaderBrick> m_brick;
    uint m_brickId;
};
