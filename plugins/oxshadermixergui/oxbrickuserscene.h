#pragma once

#include <QGraphicsScene>
#include <QPointF>
#include <QScopedPointer>

class IOxBrickUser;
class OxBrickFactory;
class OxBrickGraphicsItem;
class OxBrickSceneUndoItem;
class OxConnectorItem;
class OxShaderBrick;
class OxShaderMixerDockWidget;
class QGraphicsView;
class QMimeData;
class QPainterPath;

// The graph editor of one brick user: one graphics item per brick, keyed by
// the brick's id. Bricks enter through insertBrick (menu, catalogue drops,
// the user's own list) and leave through removeBrickItem, which records an
// undo step. It draws the rubber band of a connection in progress, keeps the
// undo items that refer to it and offers the canvas menu.
class OxBrickUserScene : public QGraphicsScene {
    Q_OBJECT
public:
    // The dock window may be null; the menu then has no entries of its own.
    OxBrickUserScene(IOxBrickUser* user, QGraphicsView* view, OxShaderMixerDockWidget* dock);
    ~OxBrickUserScene() override;

    // Puts the brick into the user and gives it an item at pos, which is
    // clamped to (10, 10) in place. A brick the user refuses gets nothing.
    void insertBrick(OxShaderBrick* brick, QPointF& pos);
    void addBrickFromSettings(OxShaderBrick* brick);
    // Removes the brick of the item from the user, as one undo step.
    void removeBrickItem(OxBrickGraphicsItem* item);
    void registerUndoItem(OxBrickSceneUndoItem* item);
    // Pushes the item on the undo stack and registers it when the stack took
    // it; a refused item is gone. Call it inside an open OxUndoStackHold.
    bool recordUndoItem(OxBrickSceneUndoItem* item);
    void unregisterUndoItem(OxBrickSceneUndoItem* item);
    IOxBrickUser* getBrickUser() const;
    OxShaderMixerDockWidget* getDockWindow() const;
    // A curve that leaves `from` and reaches `to` heading in +x.
    static void makeConnectionCurve(QPainterPath& path, QPointF to, QPointF from);
    // Places each child of `brick` in the column at xOffset from yOffset
    // down, and their children in the next columns; yMax grows to the lowest
    // row used. Children without an item are skipped with their children.
    // The selected brick items in selection order, with their bricks' ids;
    // with functionsOnly root bricks are left out.
    void selectedBricks(QList<OxBrickGraphicsItem*>& items, QList<int>& ids, bool functionsOnly) const;
    void arrangeChildren(OxShaderBrick* brick, int xOffset, int yOffset, int& yMax);

public Q_SLOTS:
    bool isRightToLeft() const;
    void setIsRightToLeft(bool onOff);
    OxBrickGraphicsItem* findBrick(uint id) const;
    void followPathStart(QPointF pos, bool isOutPut);
    void followPathEnd();
    void updateBricks();
    bool isConnectMode() const;
    void setConnectMode(bool onOff, OxConnectorItem* item = nullptr, QPointF pos = QPointF(), bool isOut = false);
    OxConnectorItem* getConnectionItem() const;
    // Lays every brick set out in columns from its root at x 10, then
    // mirrors the layout when the outputs are on the right.
    void autoArrange();
    // Mirrors the layout horizontally and moves it to the side the outputs
    // face; the bricks store their new places.
    void flipBricksAboutCenter();

private Q_SLOTS:
    void brickIDChanged(int oldId);
    void addBrick(const OxBrickFactory& factory);
    void deleteSelected();
    void toFront();
    void toBack();
    // Replaces the selected function bricks by one group brick holding copies
    // of them, as one undo step.
    void toGroup();
    void addjustDepth(float sel, float unsel);
    void brickRemoved(OxShaderBrick* brick);
    // The connector that started a shift-click connection is going.
    void connectionItemDestroyed(QObject* item);

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Inserts a brick made for the editor; one the user refuses is deleted.
    void insertNewBrick(OxShaderBrick* brick, QPointF pos);
    // The rubber band between the start point and `pointer`; returns its "to" point.
    QPointF setFollowPathTo(QPointF pointer);
    // The catalogue factories a drag carries, in row order.
    static QList<OxBrickFactory> draggedFactories(const QMimeData* data);
    struct Data;
    QScopedPointer<Data> d;
};
