#pragma once

#include "oxaction.h"

class OxStrinderLayer;
class OxStrinderPane;
class OxStrinderPose;

// Base of the Strinder commands: the "Strinder" action group and the pane,
// active layer and current pose dot the commands work on.
class OxStrinderActionBase : public OxAction {
    Q_OBJECT
public:
    OxStrinderActionBase(const QString& text, const QString& description);

public Q_SLOTS:
    QString getActionGroup() const override;
    // The main window's Strinder pane, or null.
    OxStrinderPane* getStrinderPane() const;

protected:
    // The pane's active layer, or null.
    OxStrinderLayer* getActiveLayer() const;
    // The active layer's current pose dot, or null.
    OxStrinderPose* getCurrentPose() const;
};
