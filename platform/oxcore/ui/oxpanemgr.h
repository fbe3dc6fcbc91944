#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QObject>
#include <QPointer>

class OxPane;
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

    // Writes every pane's settings and, with a window, the window's layout.
    void saveLayout();
    // Puts the window's docks back as saved; false when nothing was saved.
    bool restoreLayout();

Q_SIGNALS:
    void paneAdded(OxPane* pane);
    // The window layout stored in `file` is back; the one saved at exit is "user".
    void layoutRestored(const QString& file);

private:
    void addPane(OxPane* pane);
    QMainWindow* m_window;
    QList<QPointer<OxPane>> m_panes;
};
