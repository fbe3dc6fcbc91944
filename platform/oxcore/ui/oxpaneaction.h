#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

class OxPane;

// Shows and hides one pane, named by its class; checked while the pane is
// open, also behind another pane's tab, where choosing it raises the pane.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OxPane* findPane() const;
    void updateChecked();
    QString m_paneClassName;
};
