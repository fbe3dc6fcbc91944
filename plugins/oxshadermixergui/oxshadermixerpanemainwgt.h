#pragma once

#include "oxshadermixermainwindow.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>

class IOxBrickUser;
class OxBrickFactoryMenu;
class OxBrickUserPropertiesView;
class OxDynamicDivider;
class OxBrickFactory;
class OxPreviewButton;
class OxShaderMixerDockWidget;
class OxShaderMixerPane;
class OxShaderBrick;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// The mixer's main widget, used as a plain child widget: the brick yard and
// the properties of the current window's element on one side of a
// collapsible divider, a tab per open brick-user window on the other. The
// brick yard is the catalogue of every registered brick class and of the
// bricks the user saved; the "Insert Brick..." menu offers the same.
class OxShaderMixerPaneMainWgt : public QMainWindow, private OxShaderMixerMainWindow {
    Q_OBJECT
public:
    // A mixer pane as parent becomes the widget's pane.
    explicit OxShaderMixerPaneMainWgt(QWidget* parent = nullptr);
    // Releases the users still open, the last first.
    ~OxShaderMixerPaneMainWgt() override;

    // Builds the divider anew from the "BrickYard" settings.
    void setUpDivider();
    void saveDividerState();
    OxBrickFactoryMenu* getBrickFactoryMenu() const;
    void createBrickFactoryMenu();
    // The base, or the base with "_0", "_1" ... appended when an open user has that name.
    QString uniqueUserName(const QString& base) const;

    // Shows an opened user's window as a tab and keeps both.
    void addWindow(IOxBrickUser* user, OxShaderMixerDockWidget* window);
    // Forgets a window that is closing, and its user.
    void windowClosed(OxShaderMixerDockWidget* window);
    QList<IOxBrickUser*> getOpenedUsers() const;
    QList<OxShaderMixerDockWidget*> getOpenWindows() const;
    OxDynamicDivider* getDivider() const;
    QTabWidget* getWindowTabs() const;
    QTabWidget* getBrickYardTabs() const;
    OxBrickUserPropertiesView* getPropertiesView() const;
    OxPreviewButton* getPreviewButton() const;
    OxShaderMixerPane* getPane() const;
    QTreeWidget* getBrickTree() const;
    // The kinds of brick user the pane offers; none without a pane.
    QList<IOxBrickUser*> getBrickUserKinds() const;
    // Opens a window on a new user of the kind, named `name` without the
    // white space around it, else after its kind, made unique; its bricks
    // are arranged. Null when the kind makes no user.
    OxShaderMixerDockWidget* openNewUser(IOxBrickUser* kind, const QString& name);
    // Opens a window on a copy of each scene user of the kind, the first of
    // each scene key; for materials also on each default material of the
    // selection, converted, unless its key was met.
    void openSceneUsers(IOxBrickUser* kind);
    // Closes the windows of users read from the scene, whose elements go with
    // it when it is cleared or replaced.
    void closeSceneWindows();

public Q_SLOTS:
    // Lists the bricks saved in the custom-brick folder anew, in the tree
    // and in the insert menu.
    void createUserMenuAndTree();
    // Asks for a kind and a name and opens a window on a new user; null when nothing opened.
    OxShaderMixerDockWidget* newWindow();
    void nameChanged(QString newName);
    // Shows the user in a new window, the current tab.
    OxShaderMixerDockWidget* newWindow(IOxBrickUser* user);
    // Opens a window on a new user read from a setup file.
    void open();
    // Shows a file-reading error in a critical box and writes it to the warning output.
    void errorToUserAndLog(QString error);
    // Opens a window on a copy of each scene user of the chosen kind, one per scene key.
    void fromScene();
    void preferences();
    // Drops a brick of the item's kind into the middle of the current window.
    void itemDoubleClicked(QTreeWidgetItem* item, int column);
    void currentTabChanged();
    void previewSizeChanged();

private:
    void openStartUpWindow();
    // A network that did not compile: the compiler's messages in the status line and the log.
    static void reportCompile(bool succeeded, const QString& messages);
    void createBrickCatalogue();
    void addCatalogueBrick(const OxBrickFactory& factory, OxShaderBrick* brick, QTreeWidgetItem* branchItem, QMenu* branchMenu,
                           QHash<QString, QMenu*>& branchMenus);
    void addUserFolder(const QString& path, QMenu* menu, QTreeWidgetItem* item);
    // An entry of `menu` that inserts the factory's brick, held by `owner`.
    void addFactoryAction(QMenu* menu, const OxBrickFactory& factory, const QString& text, QObject* owner);

    OxShaderMixerPane* m_pane = nullptr;
    QMenu* m_userMenu = nullptr;
    QTreeWidgetItem* m_userItem = nullptr;
    QList<IOxBrickUser*> m_openedUsers;
    QList<OxShaderMixerDockWidget*> m_openWindows;
    QPointer<OxDynamicDivider> m_divider;
    OxBrickFactoryMenu* m_brickFactoryMenu = nullptr;
    OxPreviewButton* m_previewButton = nullptr;
    OxBrickUserPropertiesView* m_propertiesView = nullptr;
};
