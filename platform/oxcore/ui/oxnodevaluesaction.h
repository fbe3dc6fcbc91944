#pragma once

#include "oxcore_export.h"
#include "oxnodevalues.h"
#include "oxscenescopeaction.h"

// A posing command (memorize, restore, zero, clear animation, limits, lock)
// on one kind of value of a part of the scene. The registered actions are
// its combinations; each only names itself.
class OXCORE_EXPORT OxNodeValuesAction : public OxSceneScopeAction {
    Q_OBJECT
public:
    OxNodeValuesAction(const QString& text, const QString& description, Scope scope, OxNodeValues::Kind kind,
                       OxNodeValues::Operation operation);

public Q_SLOTS:
    QString getActionGroup() const override;
    // Memorizing and restoring are in the Edit menu; the rest is reached
    // through the Parameters pane's options.
    QString getDefaultMenuPath() const override;

protected:
    void actOn(const QList<OxNode*>& nodes) override;

private:
    OxNodeValues::Kind m_kind;
    OxNodeValues::Operation m_operation;
};
