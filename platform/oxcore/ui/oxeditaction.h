#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// Base of the actions a plug-in lists in the Edit menu, under the "Edit"
// action group.
class OXCORE_EXPORT OxEditAction : public OxAction {
    Q_OBJECT
public:
    explicit OxEditAction(const QString& text = QString(), const QString& description = QString(), QObject* parent = nullptr);

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
};
