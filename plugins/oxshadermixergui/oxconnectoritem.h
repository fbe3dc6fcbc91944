#pragma once

#include <QColor>
#include <QGraphicsRectItem>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QScopedPointer>

class OxBrickGraphicsItem;
class OxBrickParam;
class QGraphicsPathItem;
class QGraphicsSimpleTextItem;

// The port of one brick parameter on the mixer canvas: a circle with the
// parameter's type, a small arrow, and for an input the line to the output
// that feeds it. Connections live in the parameters; the connector mirrors
// them, starts parameter drags, takes dropped parameters and completes
// shift-click connections. Its colour is stored with the brick.
class OxConnectorItem : public QObject, public QGraphicsRectItem {
    Q_OBJECT
public:
    OxConnectorItem(OxBrickParam* param, OxBrickGraphicsItem* parentItem, int size);
    ~OxConnectorItem() override;

    // An output's colour before the user picks one: fixed by the parameter's
    // name and its brick's id, moved a step off `canvas` when too close to it.
    static QColor generatedColor(const OxBrickParam* param, const QColor& canvas);
    // How far the port of a parameter with `typeText` reaches into its brick
    // from the brick's edge, for connectors of `size`: where a label beside
    // the port may start.
    static qreal reachIntoBrick(const QString& typeText, int size);
    // The output connector this input's line runs to, or null.
    OxConnectorItem* getTarget() const;
    // An input's connection line (a top-level item of the scene); null for outputs.
    QGraphicsPathItem* getLine() const;

Q_SIGNALS:
    void movedInScene();
    void colorChanged();

public Q_SLOTS:
    void updatePath();
    QColor getColor() const;
    void setColor(const QColor& color);
    void setColorSettings();
    void getColorSettings(QColor& color) const;
    QPointF getConnectPoint() const;
    QGraphicsSimpleTextItem* getTextItem() const;
    OxBrickParam* getParam() const;
    // Drops the parameter's connections without an undo step.
    void removeConnection();
    void updateConnections();
    // Drops the parameter's connections as one undo step.
    void disconnectParam();

private Q_SLOTS:
    void createConnectionInternal(OxConnectorItem* item);
    void targetDestoyed();
    void changeColor();
    void updateText();

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // The circle, text and arrow hand their events to the connector.
    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;

private:
    // The parameter a drag carries when this one may connect to it, else null.
    OxBrickParam* acceptableDrop(const QGraphicsSceneDragDropEvent* event) const;
    // The connector of another parameter on this canvas, or null.
    OxConnectorItem* connectorOf(OxBrickParam* other) const;
    void forgetTarget();
    void paintPort(const QColor& color);
    void filterChildEvents();
    // The side of the port's circle for connectors of `size`.
    static qreal sideOf(int size);
    // The port's oval about the circle of `side`, in the connector's
    // coordinates: as wide as `textWidth` needs, centred where the circle is.
    static QRectF ovalRect(qreal side, qreal textWidth);
    // Shows `text` in the port, the circle widened about its centre into an
    // oval as wide as the text needs, the arrow moved to the oval's end.
    void setTypeText(const QString& text);
    struct Data;
    QScopedPointer<Data> d;
};
