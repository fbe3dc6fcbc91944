#pragma once

#include <QList>
#include <QWidget>

class OptLayerList;
class OxNode;
class QPushButton;

// The garments in their layer order, with buttons that move the selected
// garment up or down.
class OptLayeringWidget : public QWidget {
    Q_OBJECT
public:
    explicit OptLayeringWidget(QWidget* parent = nullptr);

    OptLayerList* getLayerList() const { return m_list; }
    // The garments from top to bottom: the sequential drape order.
    void getLayerOrder(QList<OxNode*>& nodes);

public Q_SLOTS:
    void upButtonClicked();
    void downButtonClicked();
    // Closes gaps and overlaps between the garments' layers, keeping the order.
    void repackLayerList();
    void updateLayering();

private:
    // The rows' nodes from top to bottom with each selected row swapped with
    // its neighbour one place up (`up`) or down, then repacked.
    void moveSelected(bool up);

    OptLayerList* m_list;
};
