#pragma once

#include "oxscript.h"

#include <QPointer>

class QObject;

// The script that definition and render-time scripts run in: it sees the
// object that runs it as one global of the given name.
class OxShaderSupportScript : public OxScript {
public:
    enum RunResult { Ran, FileMissing, LoadFailed, ExecuteFailed };

    OxShaderSupportScript(QObject* object, const QString& globalName);

    // The script file `name` names: under the application's script folder
    // when it is there, else as given; empty when neither exists.
    static QString findScriptFile(const QString& name);
    // Loads the script file `name` (found as above) and runs it.
    RunResult runFile(const QString& name);
    // Whether `name` can serve `className` as its render-time script: it
    // must be given and found; warns otherwise.
    static bool acceptsRenderTimeFile(const QString& name, const char* className);
    // Whether `name` can become the definition script of a `className`
    // whose definition is `current`: a set definition is kept unless
    // `doOverride`, and the name must be given; warns otherwise, calling the
    // element `kind`.
    static bool acceptsDefinitionFile(const QString& name, const QString& current, bool doOverride, const char* kind,
                                      const char* className);

    // Runs the definition script `file` of `object` (a `className`) under an
    // undo-stack lock, warning of a missing, unloadable or failing file.
    static void runDefinition(QObject* object, const QString& globalName, const QString& file, const char* className);
    // Runs a render-time script `file` of `object`, warning likewise.
    static void runRenderTime(QObject* object, const QString& globalName, const QString& file);

protected:
    void prepareGlobalObject(QScriptValue& global) override;

private:
    QPointer<QObject> m_object;
    QString m_globalName;
};
