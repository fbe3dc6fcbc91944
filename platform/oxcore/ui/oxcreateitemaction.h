#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// An action that adds a new item to the scene; listed under "Create".
class OXCORE_EXPORT OxCreateItemAction : public OxAction {
    Q_OBJECT
public:
    explicit OxCreateItemAction(const QString& text = QString(), const QString& description = QString(),
                                QObject* parent = nullptr);

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    // The action's text: creating an item is one undo step.
    QString getUndoCaption() const override;
};
