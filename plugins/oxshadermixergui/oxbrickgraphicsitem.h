#pragma once

#include <QGraphicsProxyWidget>
#include <QScopedPointer>

class OxBrickFrame;
class OxBrickParam;
class OxBrickUserScene;
class OxConnectorItem;
class OxShaderBrick;

// One brick on the mixer canvas: its frame as the proxied widget, the
// parameter connectors on the frame's edges and a preview above it. The
// brick's place and size are kept in the brick's settings ("PosX", "PosY",
// "Width", "Height") so that they are saved and loaded with the brick.
// Connector work is deferred to two posted events, each of which is handled.
class OxBrickGraphicsItem : public QGraphicsProxyWidget {
    Q_OBJECT
public:
    OxBrickGraphicsItem(OxShaderBrick* brick, OxBrickUserScene* scene, QGraphicsItem* parent = nullptr,
                        Qt::WindowFlags flags = Qt::WindowFlags());
    ~OxBrickGraphicsItem() override;

    OxBrickUserScene* getScene() const;
    // False once the destructor has freed the item's data; the child items
    // destroyed after that ask it.
    bool isValid() const;
    // The key of a parameter's connector: its index in its owner brick.
    static int paramIndex(OxBrickParam* param);

    // The event types of the two deferred jobs, registered when the library loads.
    static int updateConnectorEventType();
    static int updatePositionEventType();

    bool event(QEvent* event) override;

public Q_SLOTS:
    bool isRightToLeft() const;
    void setOutputIsRightToLeft(bool onOff);
    OxConnectorItem* getConnector(int i) const;
    OxShaderBrick* getBrick() const;
    OxBrickFrame* getFrame() const;
    // Disconnects every connector's parameter, each as its own undo step.
    void clearConections();
    void setPositionSettings();
    // Asks the scene to remove the brick, as one undo step.
    bool close();
    void doConnections();
    void clearConnectorItems();
    void previewSizeChanged();
    void previewHideClicked();
    void positionItems();
    // Makes the connector of one parameter, mirrored to point left when `rightSide`.
    OxConnectorItem* buildItem(OxBrickParam* param, bool rightSide);
    // Redraws the connector of the parameter that sent connectionsChanged.
    void paramConnectionChange();
    void updateSize();
    void readSettings();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void choosePreview();
    void placeToggle(int previewHeight);
    void rebuildConnectors();
    void updateConnectorPositions();
    struct Data;
    QScopedPointer<Data> d;
};
