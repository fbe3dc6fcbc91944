#pragma once

#include "oxcore_export.h"

#include <QWidget>

class OxActionMenu;
class OxAppSettings;
class QDockWidget;

// Base of the panes the pane manager creates by class name and shows in the
// main window's docks. A pane keeps its own settings through
// restoreSettings/saveSettings and offers an options menu.
class OXCORE_EXPORT OxPane : public QWidget {
    Q_OBJECT
public:
    explicit OxPane(const QString& name = QString(), QWidget* parent = nullptr);
    ~OxPane() override;

    QString getName() const { return m_name; }
    QString getClassName() const;

    // The options menu built last; the pane owns it.
    OxActionMenu* getOptionsMenu() const { return m_optionsMenu; }
    // Replaces (and deletes) the options menu; takes ownership.
    void setOptionsMenu(OxActionMenu* menu);
    // A fresh options menu: buildOptionsMenu's entries, then the actions whose
    // default menu path is "::" and this pane's class.
    OxActionMenu* rebuildOptionsMenu();

    // The main window's dock that holds the pane; null when it has none.
    QDockWidget* getDock() const;
    // Whether the pane is open in its window (the window itself may be hidden
    // yet), also when its tab lies behind another pane's.
    bool isPaneShown() const;
    // Whether the pane is open but another pane's tab is in front of it.
    bool isBehindAnotherTab() const;

public Q_SLOTS:
    virtual void refresh();
    virtual void restoreSettings(OxAppSettings& settings);
    virtual void buildOptionsMenu(OxActionMenu* menu);
    virtual int getOptionsMenuVersion();
    virtual void saveSettings(OxAppSettings& settings);
    void showPane();
    void hidePane();

Q_SIGNALS:
    void visibilityChanged(bool visible);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString m_name;
    OxActionMenu* m_optionsMenu = nullptr;
};
