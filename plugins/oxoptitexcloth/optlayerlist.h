#pragma once

#include <QList>
#include <QTreeWidget>

class OptLayerListItem;
class OxNode;

// The scene's garments, highest layers at the top. Garments that a scene
// load or file import brings are held back until it ends and then placed
// above the garments already listed.
class OptLayerList : public QTreeWidget {
    Q_OBJECT
public:
    explicit OptLayerList(QWidget* parent = nullptr);

    // The garments' rows from top to bottom.
    QList<OptLayerListItem*> rows() const;
    // Sorts, then the garments from top to bottom.
    void getLayerOrder(QList<OxNode*>& nodes);
    void sortRows();

public Q_SLOTS:
    QSize sizeHint() const override;
    void nodeAdded(OxNode* node);
    void nodeRemoved(OxNode* node);
    void sceneLoadStarting();
    void sceneLoaded();
    void updateList();
    // From the last node up, each garment gets its own block of layers with
    // nine free layers above it.
    void repackList(const QList<OxNode*>& nodes);
    void refreshListText();
    void listSelectionChanged();
    void sceneSelectionChanged(OxNode* node);

private:
    OptLayerListItem* findRow(const OxNode* node) const;
    // Connects or disconnects the garment's "Fit to" property.
    void watchFitTo(OxNode* node, bool watch);

    bool m_loading = false;
    QList<OxNode*> m_pending;
};
