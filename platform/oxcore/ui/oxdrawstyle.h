#pragma once

#include "oxcore_export.h"

#include <QColor>
#include <optional>

class OxMaterial;

// How a viewport pass draws: the shade style of the scene's nodes, and the
// pick pass, in which everything pickable is drawn flat in its pick colour.
// Pick colours are (id, 0, 128) for a tool's gizmo part and
// (index low byte, index high byte, 255) for the scene node of index - 1,
// (index low byte, index high byte, 64) for the material of index - 1.
class OXCORE_EXPORT OxDrawStyle {
public:
    enum ShadeStyle {
        BoxStyle = 0,
        SilhouetteStyle = 1,
        WireframeStyle = 2,
        HiddenLineStyle = 3,
        FlatLinedStyle = 4,
        FlatShadedStyle = 5,
        SmoothLinedStyle = 6,
        SmoothShadedStyle = 7,
        TextureShadedStyle = 8,
        LitWireframeStyle = 9,
        CartoonStyle = 10,
        PickStyle = 11
    };
    enum PickKind { PickNothing = 0, PickMaterial = 64, PickGizmo = 128, PickNode = 255 };
    // What a pick pass picks: scene nodes, or the materials of their surfaces.
    enum PickMode { NoPickMode = 0, NodePickMode = 3, MaterialPickMode = 4 };

    explicit OxDrawStyle(ShadeStyle style = TextureShadedStyle) : m_shadeStyle(style) {}

    ShadeStyle shadeStyle() const { return m_shadeStyle; }
    void setShadeStyle(ShadeStyle style) { m_shadeStyle = style; }
    bool isPickPass() const { return m_shadeStyle == PickStyle; }
    PickMode getPickMode() const { return m_pickMode; }
    void setPickMode(PickMode mode) { m_pickMode = mode; }
    // A pass that draws the scene's objects only leaves out the drawings of
    // lights and cameras.
    bool drawsObjectsOnly() const { return m_objectsOnly; }
    void setObjectsOnly(bool onOff) { m_objectsOnly = onOff; }

    // The scene time drawn: a set time, else `current` (the scene's).
    int getTime(int current) const { return m_time.value_or(current); }
    void setTime(int time) { m_time = time; }

    // A material drawn flat in a colour of its own (a surface a drop would reach); null for none.
    const OxMaterial* getHighlightMaterial() const { return m_highlightMaterial; }
    QColor getHighlightColor() const { return m_highlightColor; }
    void setHighlightMaterial(const OxMaterial* material, const QColor& color)
    {
        m_highlightMaterial = material;
        m_highlightColor = color;
    }
    QColor getSelectionColor() const { return m_selectionColor; }
    void setSelectionColor(const QColor& color) { m_selectionColor = color; }

    static QColor gizmoPickColor(int part);
    static QColor nodePickColor(int nodeIndex);
    static QColor materialPickColor(int materialIndex);
    // Splits a pixel of the pick pass; `id` is the gizmo part, the node or the material index.
    static PickKind decodePick(const QColor& pixel, int& id);

    // A half-tone pattern for glPolygonStipple (32 x 32 bits), for
    // highlighted handles that should not hide what lies behind them.
    static const unsigned char s_polyStipple[128];

private:
    ShadeStyle m_shadeStyle;
    PickMode m_pickMode = NoPickMode;
    bool m_objectsOnly = false;
    QColor m_selectionColor{255, 200, 0};
    const OxMaterial* m_highlightMaterial = nullptr;
    QColor m_highlightColor;
    std::optional<int> m_time;
};
