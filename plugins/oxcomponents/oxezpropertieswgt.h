#pragma once

#include <QList>
#include <QModelIndex>
#include <QWidget>

class OxDropDownView;
class OxEzMixerWgt;
class OxEzMixers;
class OxEzPropertiesControl;
class OxEzPropertiesPage;
class OxEzTabBar;
class OxNode;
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
    OxEzMixers* getMixerData() const { return mixerData; }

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
    OxEzMixers* mixerData = nullptr;
    bool mainTabShown = true;
    OxNode* mixerElement = nullptr;
    OxNode* lastNode = nullptr;
    int mode = 0;
};
