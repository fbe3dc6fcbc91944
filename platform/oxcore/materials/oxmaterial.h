#pragma once

#include "oxelement.h"
#include "oxrefcounteditem.h"

#include <QColor>
#include <QList>
#include <QListIterator>

class OxShape;
class OxTexture;

// The surface description the shapes' facets refer to. Shared between shapes
// by reference count; every live material is in the static list.
class OXCORE_EXPORT OxMaterial : public OxElement, public OxRefCountedItem {
    Q_OBJECT
public:
    explicit OxMaterial(const QString& name = QString());
    ~OxMaterial() override;

    Q_INVOKABLE static int getNumMaterials();
    Q_INVOKABLE static OxMaterial* getMaterial(int index);

    Q_INVOKABLE QString getMaterialName() const { return getName(); }
    Q_INVOKABLE bool isSelected() const { return m_selected; }
    Q_INVOKABLE void select(bool selected = true);
    // The shapes that use this material.
    QListIterator<OxShape*> shapeListIterator() const { return QListIterator<OxShape*>(m_shapes); }
    int getNumShapes() const { return m_shapes.size(); }

    Q_INVOKABLE virtual QColor getDiffuseColor() const;
    Q_INVOKABLE virtual float getBaseOpacity() const;
    Q_INVOKABLE virtual OxTexture* getColorMap() const;
    Q_INVOKABLE virtual OxTexture* getOpacityMap() const;
    // Every texture a property of the material maps.
    virtual void getAllMaps(QList<OxTexture*>& maps) const;

Q_SIGNALS:
    void selectionStateChanged(bool selected);
    void uvsChanged();

private:
    friend class OxShape;
    void shapeAdded(OxShape* shape) { m_shapes.append(shape); }
    void shapeRemoved(OxShape* shape) { m_shapes.removeOne(shape); }
    QList<OxShape*> m_shapes;
    bool m_selected = false;
};
