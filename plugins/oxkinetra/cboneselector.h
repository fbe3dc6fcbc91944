#pragma once

#include "cmselpointdata.h"
#include "csselpointdata.h"
#include "kinetradragmap.h"

#include <QFrame>
#include <QPixmap>
#include <QVector>
#include <functional>
#include <memory>

class OxDynamicToolTips;
class OxMorph;
class OxNode;
class OxSkeleton;

// The template picture of the template posing pane: a background image with
// bone and morph control points tied to the current figure. Clicking a point
// picks its bone or morph, dragging on the picture reports rotation deltas
// through the point's maps, Ctrl-click and Space toggle pins, jump points ask
// for another template. It changes no scene value itself; its owner applies
// what it reports.
class CBoneSelector : public QFrame {
    Q_OBJECT
public:
    // The point images of the style, by offset from the style's custom pixmaps.
    enum PointImage { BonePoint = 0x5C, PinnedPoint = 0x5E, PinnedDraggingPoint = 0x5F, MorphPoint = 0x60 };

    // Reads `templateFile` (a name in the plug-in's data folder); only when
    // it has a usable background does the frame take its size, focus, mouse
    // tracking and the scene's signals.
    CBoneSelector(const QString& templateFile, QWidget* parent = nullptr, const char* name = nullptr,
                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~CBoneSelector() override;

    // Reads a template file: false, keeping the points, when it cannot be
    // read; false when it names no existing background.
    bool loadTemplate(const QString& file);
    // Ties the points to `skeleton`'s bones and morphs (none unties them).
    void setFigure(OxSkeleton* skeleton);
    // Makes `node` current as a click on its point would.
    void selectBone(OxNode* node);
    void setPinState(OxNode* node, bool pinned);
    void togglePinOfCurrent();
    // Where a point's pinned state comes from when it is tied to a bone; until
    // one is given every point reads as not pinned.
    void setPinnedQuery(std::function<bool(OxNode*)> isPinned);

    // Whether `node`'s label is `name` or matches the alias patterns of `name`.
    static bool matchBoneName(const QString& name, const OxNode* node);
    // The rotation deltas of the current bone for three drag components.
    KinetraDragMap::Triple mapDrag(int a0, int a1, int a2) const;
    // The rectangle of a point centred at `x`, `y`, edges included in hit tests.
    QRect pointRect(int x, int y) const;

    const QVector<CSSelPointData>& bonePoints() const { return m_bonePoints; }
    const QVector<CMSelPointData>& morphPoints() const { return m_morphPoints; }
    OxSkeleton* figure() const { return m_figure; }
    OxNode* currentBone() const { return m_currentBone; }
    OxMorph* currentMorph() const { return m_currentMorph; }
    QString backgroundFile() const { return m_backgroundFile; }
    QPixmap pointImage(PointImage image, bool on) const;

Q_SIGNALS:
    void newSSelection(OxNode* node);
    void selNewTab(const QString& label);
    void mouseBtnState(Qt::MouseButton button);
    void horizMouseStr(const QString& leftDrag, const QString& rightDrag);
    void vertMouseStr(const QString& leftDrag, const QString& rightDrag);
    void newMSelection(OxMorph* morph);
    void valueWillChange();
    void valueDelta(int x, int y, int z);
    void valueFinal(int a0, int a1, int a2);
    void mouseClicked(const QPoint& position);
    void chgPinState(OxNode* node, bool nuState);
    void resetRotValues();
    void resetMorfValues();

public Q_SLOTS:
    void blockRefresh();
    void unblockRefresh();
    void sceneCleared();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool loadBackground(const QString& file);
    void assignAll();
    void assignBones(OxNode* node, OxNode* parent);
    void assignMorphs();
    void assignFigurePoint(OxSkeleton* skeleton);
    void showToolTips();
    void hideToolTips();
    void makeBoneCurrent(const CSSelPointData& point);
    void emitBoneDragTexts();
    void recordPress(Qt::MouseButton button);
    void setCursorShape(Qt::CursorShape shape, bool crossHeld);
    void unsetCursorUnlessCross(bool crossHeld);
    void hoverBonePoints(const QPoint& position, bool ctrl);
    void hoverMorphPoints(const QPoint& position);
    void drawPoint(QPainter& painter, const CSSelPointData& point) const;

    QString m_templateFile;
    QString m_backgroundFile;
    QVector<CSSelPointData> m_bonePoints;
    QVector<CMSelPointData> m_morphPoints;
    OxSkeleton* m_figure = nullptr;
    OxNode* m_currentBone = nullptr;
    OxMorph* m_currentMorph = nullptr;
    int m_mode = 0;
    std::array<KinetraDragMap::Map, 3> m_maps;
    bool m_blocked = false;
    bool m_dragging = false;
    bool m_leftPress = false;
    bool m_rightPress = false;
    bool m_crossCursor = false;
    QPoint m_pressPos;
    QPoint m_dragOrigin;
    QPoint m_dragDelta;
    int m_halfWidth = 0;
    int m_halfHeight = 0;
    QSize m_pointSize;
    QPixmap m_background;
    QPixmap m_images[4][2];
    std::unique_ptr<OxDynamicToolTips> m_toolTips;
    std::function<bool(OxNode*)> m_isPinned;
};
