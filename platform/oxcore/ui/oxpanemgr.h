#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QObject>
#include <QPointer>

class OxPane;
class OxPaneLayout;
class QMainWindow;

// Creates one pane of every registered pane class and, with a main window,
// shows each in a dock, tabbed together on the right at first. Saves and
// restores the panes' settings and the dock layout.
class OXCORE_EXPORT OxPaneMgr : public QObject {
    Q_OBJECT
public:
    // `window` null: panes are made without docks (headless runs).
    explicit OxPaneMgr(QMainWindow* window = nullptr, QObject* parent = nullptr);
    ~OxPaneMgr() override;

    // Creates the panes of registered classes not made yet and restores their
    // settings. Returns the new panes.
    QList<OxPane*> createPanes();
    Q_INVOKABLE OxPane* findPane(const QString& className) const;
    QList<OxPane*> getPanes() const;
    void showPane(const QString& className);
    void hidePane(const QString& className);

    // Writes every pane's settings and, with a window, the window's layout
    // as the layout "user".
    void saveLayout();
    // Puts the window's docks back as saved; false when nothing was saved.
    bool restoreLayout();

    // The named layouts: the files of the application-data "layouts" folder,
    // then those of the resources one that have other names.
    Q_INVOKABLE int getNumLayouts();
    // Null for an index out of range.
    Q_INVOKABLE OxPaneLayout* getLayout(int index);
    // The layout restored last; null before any.
    Q_INVOKABLE OxPaneLayout* getActiveLayout() const;
    // Restores the layout at `index`; false when there is none or its file
    // cannot be read.
    Q_INVOKABLE bool setActiveLayout(int index);
    // Writes or reads the window's layout in `file`; false without a window
    // or when the file cannot be written or holds no layout.
    bool saveLayout(const QString& file);
    bool restoreLayout(const QString& file);
    // Where the layout "user" is kept.
    static QString userLayoutFile();

Q_SIGNALS:
    void paneAdded(OxPane* pane);
    // The window layout stored in `file` is back; the one saved at exit is "user".
    void layoutRestored(const QString& file);
    void activeLayoutChanged(int index);

private:
    void addPane(OxPane* pane);
    void findLayouts();
    QMainWindow* m_window;
    QList<QPointer<OxPane>> m_panes;
    QList<OxPaneLayout*> m_layouts;
    QPointer<OxPaneLayout> m_activeLayout;
};
