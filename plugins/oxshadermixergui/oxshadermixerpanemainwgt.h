#pragma once

#include "oxshadermixermainwindow.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

class IOxBrickUser;
class OxBrickFactoryMenu;
class OxBrickUserPropertiesView;
class OxDynamicDivider;
class OxPreviewButton;
class OxShaderMixerDockWidget;

// The mixer's main widget, used as a plain child widget: the brick yard and
// the properties of the current window's element on one side of a
// collapsible divider, a tab per open brick-user window on the other.
class OxShaderMixerPaneMainWgt : public QMainWindow, private OxShaderMixerMainWindow {
    Q_OBJECT
public:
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

public Q_SLOTS:
    void nameChanged(QString newName);
    void preferences();
    void currentTabChanged();
    void previewSizeChanged();

private:
    QList<IOxBrickUser*> m_openedUsers;
    QList<OxShaderMixerDockWidget*> m_openWindows;
    QPointer<OxDynamicDivider> m_divider;
    OxBrickFactoryMenu* m_brickFactoryMenu = nullptr;
    OxPreviewButton* m_previewButton = nullptr;
    OxBrickUserPropertiesView* m_propertiesView = nullptr;
};
