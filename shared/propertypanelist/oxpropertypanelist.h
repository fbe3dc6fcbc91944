#pragma once

#include <QScrollArea>
#include <memory>

class OxNode;
class OxProperty;
class OxPropertyGroup;
class OxPropertyGroupTree;
class OxPropertyWgt;
class OxWidgetGroup;

// The scrolling list of property widgets of the "Parameters" pane, used
// there as the full list and as the favourites list. It turns nodes'
// property-group trees into collapsible widget groups, one widget per
// property (same-labelled properties of several nodes share one), reuses
// widgets through per-class pools, gathers local and figure favourites,
// keeps a click selection of widgets and remembers per node which groups
// were collapsed and where the list was scrolled.
//
// A rebuild is: storeViewStates, resetList, any number of addPropertyGroups
// and addFigureFavorites, finishUpdate, restoreViewStates.
class OxPropertyPaneList : public QScrollArea {
    Q_OBJECT
public:
    OxPropertyPaneList(QWidget* parent, const QString& name);
    ~OxPropertyPaneList() override;

    bool getFavoritesMode() const;
    void setFavoritesMode(bool on);
    bool getShowAllMode() const;
    void setShowAllMode(bool on);
    void setMouseOverSliders(bool on);

    virtual void resetList();
    bool addPropertyGroups(OxPropertyGroupTree* tree, bool showHidden);
    bool addFigureFavorites(OxPropertyGroupTree* tree, OxNode* node, bool showHidden);
    void finishUpdate();
    void deactivateEmptySubgroups(const QString& path);

    // The group at `path` (captions joined by '/'), made or reused when `create`.
    OxWidgetGroup* findGroup(const QString& path, bool create);
    bool moveGroupToEnd(OxWidgetGroup* group);
    bool moveGroupToFront(OxWidgetGroup* group);
    void collapseToTopLevel();

    // Gives `property` a widget in `group` (or shares one); false when it got none.
    bool addPropertyWidget(OxProperty* property, OxWidgetGroup* group, bool force);
    void addLocalFavorite(OxProperty* property, OxWidgetGroup* group);
    void addPropertyToGroup(OxProperty* property);
    QWidget* getCentralWidget() const;
    // The active widgets in list order: each group's subgroups before its own widgets.
    QList<OxPropertyWgt*> getActiveWidgets() const;

    void clearSelection();
    int getNumSelected() const;
    void setSelectedFavorite(bool on);
    void setSelectedGlobalFavorite(bool on);
    // Sets each flag when a selected widget's property is a figure favourite,
    // a local favourite, or neither; never clears them.
    void getSelectionFavoriteState(bool& anyFigure, bool& anyLocal, bool& anyNeither) const;
    bool wasContextClicked() const;
    void clearContextClicked();

    void storeViewStates();
    void restoreViewStates();
    void clearViewStates();
    void removeViewState(OxNode* node);

Q_SIGNALS:
    void selectionCleared();

public Q_SLOTS:
    void updateCentralWidgetGeometry();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    bool addGroup(OxPropertyGroup* group);
    bool addFigureGroup(OxPropertyGroup* group, OxNode* node);
    void selectPressed(OxPropertyWgt* widget, const QMouseEvent& event);
    void setWidgetSelected(OxPropertyWgt* widget, bool selected);
    void setSelectedFlag(bool on, bool global);

    struct Private;
    std::unique_ptr<Private> d;
};
