#pragma once

#include "oxpane.h"

#include <memory>

class OxNode;
class OxPropertyPaneList;

// The "Parameters" pane: every property of the scene's selected nodes as a
// list of property widgets grouped by their paths, and above it the
// favourites ("Local Favorites" of the selection and, for figures, "Figure
// Favorites" of the whole figure). Changes of the selection ask for a
// refresh that runs once, on the next turn of the event loop, however many
// requests came before it. Others find the pane by its class name and call
// refresh() or updateSelection().
class OxPropertiesPane : public OxPane {
    Q_OBJECT
public:
    OxPropertiesPane();
    ~OxPropertiesPane() override;

    OxPropertyPaneList* getFavoritesList() const;
    OxPropertyPaneList* getPropertiesList() const;
    // The text beside "Selected Item:".
    QString getSelectionText() const;

    bool event(QEvent* event) override;
    void buildOptionsMenu(OxActionMenu* menu) override;
    int getOptionsMenuVersion() override;

public Q_SLOTS:
    void refresh() override;
    void restoreSettings(OxAppSettings& settings) override;
    void saveSettings(OxAppSettings& settings) override;

    virtual void toggleShowHidden();
    virtual void toggleMouseOverSlider();
    virtual void showHidden(bool onOff);
    virtual void setMouseOverSlider(bool onOff);
    bool showingHidden() const;
    bool isSliderMouseOver() const;
    void adjustFavsListHeight(int amount);
    void toggleFavsListHeight();
    void setFavsListHeight(bool minimize, int h);
    bool isFavsListMinimized() const;
    int getFavsListHeight() const;

    void updateSelection();
    void needRefresh();
    void blockRefresh();
    void unblockRefresh();
    void nodeDeleted(OxNode* node);
    void propertySelectionCleared();
    void sceneCleared();

Q_SIGNALS:
    void showingHiddenChanged(bool onOff);
    void mouseOverSliderChanged(bool onOff);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void trackSelection();
    void rebuildLists();
    void layoutPane();
    void showContextMenu(const QPoint& globalPosition);

    struct Private;
    std::unique_ptr<Private> d;
};
