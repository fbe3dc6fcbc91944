#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

class OxSceneFileMgr;

// A File menu command that the main window's scene file manager carries out;
// it does nothing in a run without a main window.
class OXCORE_EXPORT OxSceneFileAction : public OxAction {
    Q_OBJECT
public:
    OxSceneFileAction(const QString& text, const QString& description, const QString& menuPath, QKeySequence::StandardKey accel);

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override { return m_menuPath; }
    QKeySequence getDefaultAccel() const override { return QKeySequence(m_accel); }
    void executeAction() override;

protected:
    virtual void run(OxSceneFileMgr& files) = 0;

private:
    QString m_menuPath;
    QKeySequence::StandardKey m_accel;
};
