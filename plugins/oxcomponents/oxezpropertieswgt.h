#pragma once

#include "oxezmixers.h"
#include "oxnode.h"

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QWidget>

class OxDropDownView;
class OxEzMixerWgt;
class OxEzPropertiesControl;
class OxEzPropertiesPage;
class OxEzTabBar;
class OxProperty;
class OxPropertyGroup;
class QStackedLayout;
class QStandardItem;
class QStandardItemModel;
class QTimer;

// The body of the "Shape" pane: a morph set chosen from the primary
// selection's property groups, shown as pages (one tab each) of thumbnail
// controls or sliders, and the element's custom shape mixers in a second
// tab bar whose last tab "+" makes a new mixer. Rebuilds follow the
// selection 20 ms after its last change and never during a scene clear or load.
class OxEzPropertiesWgt : public QWidget {
    Q_OBJECT
    // The view mode of every page: 0 image view, 1 list view.
    Q_PROPERTY(int mode READ getMode WRITE setMode)
public:
    explicit OxEzPropertiesWgt(QWidget* parent = nullptr);
    ~OxEzPropertiesWgt() override;

    int getMode() const { return mode; }
    OxDropDownView* getGroupView() const { return groupView; }
    QStandardItemModel* getGroupModel() const { return groupModel; }
    OxEzTabBar* getPageTabs() const { return pageTabs; }
    OxEzTabBar* getMixerTabs() const { return mixerTabs; }
    QStackedLayout* getStack() const { return stack; }
    const QList<OxEzPropertiesPage*>& getPages() const { return pages; }
    const QList<OxEzMixerWgt*>& getMixerPages() const { return mixerPages; }
    OxEzMixers* getMixerData() const { return mixerData.data(); }

    // Adds a dropped control's property, with its thumbnail, to a mixer.
    Q_INVOKABLE void addToMixer(OxEzPropertiesControl* control);
    // Appends the groups from `first` on that hold visible floats (in them or
    // below) to `parent`; true when at least one was appended.
    bool addGroupItems(OxPropertyGroup* first, QStandardItem* parent);

public Q_SLOTS:
    void setMode(int mode);
    void primarySelectionChanged(OxNode* node);
    void startTimer();
    void timeoutTimer();
    void blockTimer();
    void unblockTimer();
    void viewActivated(const QModelIndex& index);
    void upperTabChanged(int index);
    void lowerTabChanged(int index);
    void lowerTabContextMenu(const QPoint& pos);
    void lowerTabRemove();

private:
    static QVector<OxProperty*> visibleFloats(const OxPropertyGroup* group);
    void addMixerPage(int mixerIndex);
    void removeMixerPages();
    void setMixerData(OxEzMixers* data);

    QTimer* restartTimer;
    bool timerConnected = false;
    OxDropDownView* groupView;
    QStandardItemModel* groupModel;
    OxEzTabBar* pageTabs;
    QStackedLayout* stack;
    OxEzTabBar* mixerTabs;
    int menuTab = -1;
    OxEzPropertiesPage* mainPage;
    QList<OxEzPropertiesPage*> pages;
    QList<OxEzMixerWgt*> mixerPages;
    // Guarded: a scene clear deletes the element and its mixers before the
    // next rebuild, and the mixer pages must not outlive them.
    QPointer<OxEzMixers> mixerData;
    bool mainTabShown = true;
    QPointer<OxNode> mixerElement;
    // Only compared: a deleted node still differs from the next selection.
    OxNode* lastNode = nullptr;
    int mode = 0;
};
