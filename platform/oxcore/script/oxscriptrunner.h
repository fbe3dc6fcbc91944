#pragma once

#include "oxcore_export.h"
#include "oxscript.h"

#include <QObject>
#include <QScriptValue>
#include <QScriptable>
#include <QString>

// A script file as scripts see it, under the name `OxScript`: a script loads
// another one (`loadFromFile`) and runs it in its own engine with arguments
// (`execute( aArgs )`) that the other script reads with getArguments().
class OXCORE_EXPORT OxScriptRunner : public QObject, protected QScriptable, private OxScript {
    Q_OBJECT
public:
    OxScriptRunner() = default;

public Q_SLOTS:
    // Logs the error and returns false when the file cannot be read.
    bool loadFromFile(const QString& path);
    // Returns false, without running anything, when nothing could be loaded.
    bool execute(const QScriptValue& arguments = QScriptValue());
    QString getError() const { return OxScript::getError(); }

protected:
    void prepareGlobalObject(QScriptValue& global) override;

private:
    QScriptValue m_arguments;
    bool m_loaded = false;
};
