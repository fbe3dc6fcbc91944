#pragma once

#include "oxaction.h"

#include <QPointer>

class OxParloPane;

// "Browse for Parlo Pro...": lets the user choose the outside lip-sync
// program, which the lip-sync pane then remembers; in the pane's options menu.
class OxBrowseForParloProAction : public OxAction {
    Q_OBJECT
public:
    Q_INVOKABLE OxBrowseForParloProAction();

public Q_SLOTS:
    void init() override;
    QString getActionGroup() const override;
    void executeAction() override;

private:
    QPointer<OxParloPane> m_pane;
};
