#pragma once

#include <QList>
#include <QScrollArea>

class OCO;
class OptClothPane;
class OptLayeringWidget;
class OxNode;
class QComboBox;
class QGroupBox;
class QLabel;

// The cloth pane's "Garment" tab: the garments' layering, and one combo box
// per style category of the one selected garment.
class OptGarmentTab : public QScrollArea {
    Q_OBJECT
public:
    explicit OptGarmentTab(OptClothPane* pane, QWidget* parent = nullptr);

    OptLayeringWidget* getLayeringWidget() const { return m_layering; }
    // The garments from top to bottom: the sequential drape order.
    void getLayerOrder(QList<OxNode*>& nodes);

public Q_SLOTS:
    void updateStyleComboBoxes();
    // Shows the garment's current styles without switching any style.
    void updateComboBoxSelections(OCO* garment);
    void updateLayerList();
    void repackLayerList();

private:
    // Row k's label and combo box, made the first time a garment has k + 1 categories.
    void ensureStyleRow(int k);

    OptClothPane* m_pane;
    QGroupBox* m_stylesGroup;
    QList<QLabel*> m_styleLabels;
    QLabel* m_multipleLabel;
    QList<QComboBox*> m_styleCombos;
    OptLayeringWidget* m_layering;
};
