#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// Makes one view tool, named by its class, the active tool; checked while it is.
class OXCORE_EXPORT OxViewToolAction : public OxAction {
    Q_OBJECT
public:
    explicit OxViewToolAction(const char* toolClassName, QObject* parent = nullptr);

    QString getToolClassName() const { return m_toolClassName; }

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    QString getDefaultToolBar() const override;
    void init() override;
    void toggleAction(bool on) override;

private Q_SLOTS:
    void updateChecked();

private:
    QString m_toolClassName;
};
