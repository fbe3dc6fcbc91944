#pragma once

#include "oxcore_export.h"

#include <QAction>
#include <QKeySequence>

// Base of every application action: a command the action manager creates by
// class name and places in menus and tool bars. Triggering runs
// executeAction(), or toggleAction() for a checkable action.
class OXCORE_EXPORT OxAction : public QAction {
    Q_OBJECT
public:
    explicit OxAction(const QString& text = QString(), const QString& description = QString(), QObject* parent = nullptr);
    ~OxAction() override;

    QString getDescription() const { return m_description; }
    QString getClassName() const;
    // The text without its Alt-key marks and a closing ellipsis, as a caption.
    QString getPlainText() const;

public Q_SLOTS:
    virtual void setEnabled(bool enabled);
    // The group under which the action is listed (accelerator lists, help).
    virtual QString getActionGroup() const;
    // Where the action appears: "Menu/Submenu" in the menu bar, "::PaneClass"
    // in a pane's options menu; empty for none (reached by name only).
    virtual QString getDefaultMenuPath() const;
    // Name of the tool bar the action appears on; empty for none.
    virtual QString getDefaultToolBar() const;
    virtual QKeySequence getDefaultAccel() const;
    // Called once after every action exists.
    virtual void init();
    virtual void styleChange();
    virtual void updateOnlineHelp();
    virtual void executeAction();
    virtual void toggleAction(bool on);
    // The caption of the one undo step a triggered run makes of its scene
    // changes; empty when the action records its own steps or none.
    virtual QString getUndoCaption() const;

private Q_SLOTS:
    void onTriggered(bool checked);

private:
    QString m_description;
};
