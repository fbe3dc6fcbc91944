#pragma once

#include "oxtsharedpointer.h"
#include "oxundoitem.h"

#include <QPointer>

class OxMaterial;
class OxShape;

// A material of a shape replaced by another. The record holds both, so that
// either can be put back.
class OXCORE_EXPORT OxMaterialUndoItem : public OxUndoItem {
public:
    OxMaterialUndoItem(OxShape* shape, OxMaterial* material, OxMaterial* replacement);
    void undo() override;
    void redo() override;

private:
    QPointer<OxShape> m_shape;
    OxTSharedPointer<OxMaterial> m_material;
    OxTSharedPointer<OxMaterial> m_replacement;
};
