#pragma once

#include <QTreeWidget>

class OxNode;
class OxObject;

// The garments and their panels, from which the panel tab's panels are
// picked: docked in the tab, or as a popup window that closes after a pick.
// Selecting rows selects the panels' materials; the rows follow material
// selections made elsewhere.
class OptPanelListView : public QTreeWidget {
    Q_OBJECT
public:
    // The popup list, a popup window of the main window; its rows are built
    // when it opens.
    OptPanelListView();
    // The docked list in `parent`, its rows built at once.
    explicit OptPanelListView(QWidget* parent);

    bool isPopup() const { return m_popup; }
    // The popup list at (x, y), width by height, shown.
    void showPopupAt(int x, int y, int width, int height);

public Q_SLOTS:
    void setupList();
    // Each panel row takes its material's selection.
    void updateListSelection();
    void nodeAdded(OxNode* node);
    void nodeRemoved(OxNode* node);
    void switchObject(OxNode* node, OxObject* prior, OxObject* current);
    void listSelectionChanged();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setUp();
    // Tells the materials of the rows whose selection the user changed.
    void rowSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

    bool m_popup;
};
