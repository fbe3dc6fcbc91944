#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// An action made at run time that runs a script file when triggered; its
// object name and text are its name.
class OXCORE_EXPORT OxScriptFileAction : public OxAction {
    Q_OBJECT
public:
    OxScriptFileAction(const QString& name, const QString& scriptFile, QObject* parent = nullptr);

    QString getScriptFile() const { return m_scriptFile; }

public Q_SLOTS:
    void executeAction() override;

private:
    QString m_scriptFile;
};
