#pragma once

#include "oxelement.h"
#include "oxtime.h"
#include "oxtsharedpointer.h"
#include "oxvertexmesh.h"

#include <QList>
#include <QListIterator>

class OxEnumProperty;
class OxModifier;
class OxNode;
class OxShape;

// What a node shows: alternative shapes (the geometry control picks the
// current one) and the modifier stack that deforms the current shape's mesh.
class OXCORE_EXPORT OxObject : public OxElement {
    Q_OBJECT
public:
    explicit OxObject(const QString& name = QString());
    ~OxObject() override;

    Q_INVOKABLE OxNode* getNode() const;

    // Takes ownership; -1 appends. Returns the index.
    Q_INVOKABLE int addShape(OxShape* shape, int index = -1);
    Q_INVOKABLE void removeAllShapes();
    // Removes every shape and gives them to the caller.
    QList<OxShape*> takeAllShapes();
    Q_INVOKABLE int getNumShapes() const { return m_shapes.size(); }
    Q_INVOKABLE OxShape* getShape(int index) const { return m_shapes.value(index); }
    Q_INVOKABLE OxShape* getCurrentShape() const;
    Q_INVOKABLE OxEnumProperty* getGeometryControl() const { return m_geometryControl; }
    // The current shape's undeformed mesh.
    Q_INVOKABLE OxVertexMesh* getGeometry() const;

    // Takes ownership; 0 inserts first, -1 appends. Returns the index. Undoable.
    Q_INVOKABLE int addModifier(OxModifier* modifier, int index = -1);
    // Removes the modifier (deleted, or held by the undo record). Undoable.
    Q_INVOKABLE bool removeModifier(OxModifier* modifier);
    Q_INVOKABLE int getNumModifiers() const { return m_modifiers.size(); }
    Q_INVOKABLE OxModifier* getModifier(int index) const { return m_modifiers.value(index); }
    Q_INVOKABLE OxModifier* findModifier(const QString& name) const;
    QListIterator<OxModifier*> modifierIterator() const { return QListIterator<OxModifier*>(m_modifiers); }

    // The deformed world-space mesh for `node` at the scene's current time,
    // recomputed when asked (OxGeomEvaluator) and kept until the next call.
    OxVertexMesh* getCachedGeom(const OxNode& node);
    OxVertexMesh* getCachedGeom() const { return m_cache.get(); }

    OX_SAVES_SECTIONS

    enum ObjectSection : short { SectionShapes = 500, SectionModifiers = 501 };

Q_SIGNALS:
    void modifierAdded(OxModifier* modifier);
    void modifierRemoved(OxModifier* modifier);
    void modifierStackChanged();
    void currentShapeSwitched();
    void materialListChanged();

private:
    friend class OxModifierUndoItem;
    void insertModifierAt(OxModifier* modifier, int index);
    void takeModifier(OxModifier* modifier);
    void updateGeometryItems();
    QList<OxShape*> m_shapes;
    QList<OxModifier*> m_modifiers;
    OxEnumProperty* m_geometryControl;
    OxTSharedPointer<OxVertexMesh> m_cache;
};
