#pragma once

#include "oxcore_export.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>

class OxAction;
class OxActionMgr;
class OxFileFilter;
class OxPaneMgr;
class OxProgressWgt;
class OxSceneFileMgr;
class OxShape;
class OxViewportMgr;
class QDockWidget;
class QShortcut;
class QToolBar;

// The application's main window: the viewports in the middle, panes in docks,
// the menu bar and tool bars filled from the actions' default places, and
// the status line with the progress of long operations. Owns the managers.
class OXCORE_EXPORT OxMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit OxMainWindow(QWidget* parent = nullptr);
    ~OxMainWindow() override;

    Q_INVOKABLE OxPaneMgr* getPaneMgr() const { return m_paneMgr; }
    Q_INVOKABLE OxActionMgr* getActionMgr() const { return m_actionMgr; }
    Q_INVOKABLE OxViewportMgr* getViewportMgr() const { return m_viewportMgr; }
    OxProgressWgt* getProgressWgt() const { return m_progress; }
    // The scene's file: New, Open, Save and the changed mark of the title.
    OxSceneFileMgr* getSceneFileMgr() const { return m_sceneFiles; }

    // Creates the registered panes, tools and actions not made yet, places
    // the actions and restores the saved layout. Called after plug-ins load.
    void build();
    // Saves the panes' settings and the layout (also done on close).
    void saveLayout();

    // The menu at `path` ("File/Import"), made when `create`; null otherwise.
    QMenu* findMenu(const QString& path, bool create = false);
    QToolBar* findToolBar(const QString& name, bool create = false);

    // File questions; true when the user chose. A save name gets the filter's
    // extension when it has none of them.
    bool doFileDialog(bool open, const QString& caption, const QString& folder, const OxFileFilter& filter, QString& result,
                      int selectedFilter = 0, QWidget* parent = nullptr);
    bool doOpenFilesDialog(const QString& caption, const QString& folder, const OxFileFilter& filter, QStringList& result,
                           int selectedFilter = 0, QWidget* parent = nullptr);
    // Asks for a geometry file and reads it into a new shape `*shape` (the
    // caller owns it); false when the user cancels or the read fails.
    bool doGeometryImport(OxShape** shape, QWidget* parent = nullptr);
    bool doDirectoryDialog(const QString& caption, const QString& folder, QString& result, QWidget* parent = nullptr);
    bool doImageDialog(bool open, QString& file, QWidget* parent = nullptr, const QString& folder = QString());
    bool doAudioClipOpenDialog(QString& file, QWidget* parent = nullptr, const QString& folder = QString());
    // True when `path` may be written: it names no file yet, or the user
    // agrees to replace it. False for an empty path. Asked over the dialog
    // parent, so that a run without a window answers it too.
    static bool checkExistingFile(const QString& path);
    // Asks whether to turn off the limits of values that exceed them.
    bool askTurnOffLimits();

    static OxFileFilter imageFilter();
    // Whether goFullScreen() has switched to showing only the viewports.
    bool isInFullScreen() const;

public Q_SLOTS:
    // Toggles showing only the viewports, on the whole screen; Esc leaves it too.
    void goFullScreen();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // When the window gets smaller, the panes give way first: the viewports
    // keep at least half of it. When it grows again, the panes take back the
    // room they gave, as far as the viewports keep half.
    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    void placeAction(OxAction* action);
    void updateTitle();
    void updateRecentFiles();
    // Window > Layouts: one entry a named layout, each restoring it.
    void updateLayoutsMenu();

private:
    void hideUnofferedPanes();
    void keepRoomForViewports(Qt::Orientation orientation, bool grown);
    // The docks beside the viewports across `orientation` (into `docks` when
    // given) and the room of each area: its widest dock.
    QHash<int, int> dockRoom(Qt::Orientation orientation, QList<QDockWidget*>* docks) const;
    void noteSettledRoom(Qt::Orientation orientation);

    OxPaneMgr* m_paneMgr;
    OxActionMgr* m_actionMgr;
    OxViewportMgr* m_viewportMgr;
    OxProgressWgt* m_progress;
    OxSceneFileMgr* m_sceneFiles;
    QMenu* m_recentFiles = nullptr;
    QMenu* m_layouts = nullptr;
    QByteArray m_stateBeforeFullScreen;
    Qt::WindowStates m_windowStateBeforeFullScreen;
    QShortcut* m_leaveFullScreen;
    // The room each dock area had before it gave way to the viewports, and
    // the room it had after the last resize of the window.
    QHash<int, int> m_roomBeforeShrinking;
    QHash<int, int> m_settledRoom;
};
