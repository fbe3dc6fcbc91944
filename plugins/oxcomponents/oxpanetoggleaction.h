#pragma once

#include "oxaction.h"
#include "oxpropertiespanefinder.h"

class OxPropertiesPane;

// A checkable switch of the "Parameters" pane's display: its check mark
// follows the pane's state, and running it toggles the pane.
class OxPaneToggleAction : public OxAction {
    Q_OBJECT
public:
    OxPaneToggleAction(const QString& text, const QString& description);

public Q_SLOTS:
    QString getActionGroup() const override;
    void init() override;
    void executeAction() override;

protected:
    // Connects the pane's change signal to setChecked.
    virtual void connectPane(OxPropertiesPane* pane) = 0;
    virtual bool paneState(const OxPropertiesPane* pane) const = 0;
    virtual void togglePane(OxPropertiesPane* pane) = 0;

private:
    void warnNoPane(const char* operation) const;
    OxPropertiesPaneFinder m_finder;
};
