#pragma once

#include "oxcore_export.h"

#include <QColor>
#include <QVector3D>

class Ox3DViewport;
class OxDrawStyle;
class OxNode;

// Draws the world of a 3-D viewport in OpenGL, in the viewport's context
// with its camera set: the ground grid and every visible node of the scene
// (its posed, morphed mesh shaded with its materials; lights and cameras as
// icons, or as they draw themselves; the selection outlined), in the normal
// passes and in the pick pass, where node i of the scene's node list has
// OxDrawStyle::nodePickColor(i). The scene's lights that set GL lighting
// light the shaded passes; while none of them is on, a headlight does.
class OXCORE_EXPORT OxSceneDrawer {
public:
    OxSceneDrawer();
    virtual ~OxSceneDrawer();

    virtual void draw(const OxDrawStyle& style, Ox3DViewport* viewport);
    // The box around everything drawn; false when nothing is.
    virtual bool getBounds(QVector3D& boxMin, QVector3D& boxMax) const;
    // Makes the node drawn with the pick index `nodeIndex` the only selected
    // one, or with `toggle` adds it to the selection or takes it out; false
    // when there is no such selectable node.
    virtual bool selectPicked(int nodeIndex, bool toggle = false);

    bool isGroundVisible() const { return m_groundVisible; }
    void setGroundVisible(bool visible) { m_groundVisible = visible; }
    // Half the side of the ground square, in scene units (centimetres).
    float getGroundSize() const { return m_groundSize; }

protected:
    // In the pick pass the ground is a solid floor, so that a hit point can
    // be found on it; otherwise it is a grid of lines.
    void drawGround(const OxDrawStyle& style);
    void drawNode(const OxDrawStyle& style, Ox3DViewport* viewport, OxNode* node, int index, int time);
    // Lights and cameras have no mesh: a small solid marks them.
    void drawIcon(const OxDrawStyle& style, OxNode* node, int index);

private:
    bool m_groundVisible = true;
    float m_groundSize = 200.0f;
    float m_gridSpacing = 20.0f;
    QColor m_gridColor{110, 110, 120};
    QColor m_axisColor{70, 70, 80};
};
