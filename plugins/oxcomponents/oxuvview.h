#pragma once

#include "oxview.h"

#include <QList>
#include <QPointer>

class OxMaterial;
class OxMenuButton;
class OxNode;
class OxUVWgt;

// The UV view: the texture-coordinate layout of the selection, by material
// (the facets of each selected material) or by node (every selected node,
// the bones of a selected figure). Selection and UV changes schedule one
// refresh through a posted event; a scene load holds refreshes back.
class OxUVView : public OxView {
    Q_OBJECT
public:
    // Posted to the view to refresh the listing once.
    static constexpr int RefreshEvent = 1025;
    enum ViewMode { ByMaterial = 0, ByNode = 1, NoMode = 2 };

    OxUVView();
    ~OxUVView() override;

    QString getLabel() const override;
    QPixmap getPixmap() const override;
    void setupToolBar() override;

    OxUVWgt* getUVWgt() const { return uvWgt; }
    OxMenuButton* getModeButton() const { return modeButton; }
    int getViewMode() const { return viewMode; }

public Q_SLOTS:
    // Posts one refresh while the view is visible and none is on its way.
    void postRefreshEvent();
    void changeViewMode(int newMode);
    void refreshUVList();
    void blockRefreshEvents();
    void unblockRefreshEvents();
    void nodeRemoved(OxNode* node);
    void clearListeners();

protected:
    void customEvent(QEvent* event) override;

private:
    // Follows (or stops following) the UV changes of a node or material.
    void listenToUVs(QObject* source, bool listen);
    void listNodes();
    void listMaterials();

    OxUVWgt* uvWgt = nullptr;
    OxMenuButton* modeButton = nullptr;
    bool refreshPending = false;
    int viewMode = NoMode;
    // Guarded: materials go with their last shape, without a scene signal.
    QList<QPointer<OxNode>> listenedNodes;
    QList<QPointer<OxMaterial>> listenedMaterials;
};
