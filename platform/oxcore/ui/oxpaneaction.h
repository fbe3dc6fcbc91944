#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// Shows and hides one pane, named by its class; checked while it is visible.
class OXCORE_EXPORT OxPaneAction : public OxAction {
    Q_OBJECT
public:
    explicit OxPaneAction(const char* paneClassName, QObject* parent = nullptr);

    QString getPaneClassName() const { return m_paneClassName; }

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    void init() override;
    void toggleAction(bool on) override;

private:
    QString m_paneClassName;
};
