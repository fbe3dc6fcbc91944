#pragma once

#include "oxaction.h"

#include <QPointer>

class OxAlignPane;

// An action that works on the Align pane: it finds the pane through the pane
// manager and holds it by a guarded pointer, so that a pane destroyed and made
// again is found afresh.
class OxAlignPaneCommand : public OxAction {
    Q_OBJECT
public:
    OxAlignPaneCommand(const QString& text, const QString& description);

public Q_SLOTS:
    QString getActionGroup() const override;

protected:
    // The pane, or null after the Qt warning that `caller` found none.
    OxAlignPane* alignPane(const char* caller);

private:
    QPointer<OxAlignPane> m_pane;
};
