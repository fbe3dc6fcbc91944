#pragma once

#include <QList>
#include <QScrollArea>

class OptClothPane;
class OxFloatSlider;
class OxNode;

// The cloth pane's outside forces: gravity for every cloth item, and the wind
// of the scene's wind nodes, which the tab adds and sums into the garments.
class OptPhysicsTab : public QScrollArea {
    Q_OBJECT
public:
    // Earth gravity in the engine's units, negative downwards.
    static constexpr float kEarthGravity = -981.0f;

    explicit OptPhysicsTab(OptClothPane* pane);

    // The summed wind of every wind node into `item`'s garment set, or into
    // every cloth item's with no item. (The node data calls it by name.)
    Q_INVOKABLE void applyWind(OxNode* item = nullptr);
    // Appends the scene's wind nodes in scene order.
    static void collectWindNodes(QList<OxNode*>& nodes);

public Q_SLOTS:
    void gravityChanged();
    void addWindNode();
    void setGlobalDefaults();

private:
    OxFloatSlider* m_gravity = nullptr;
    OptClothPane* m_pane;
};
