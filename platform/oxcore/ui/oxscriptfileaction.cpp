/*
 * Resolves the script's path, loads it into a fresh OxScript for each trigger and executes it; a
 * load failure goes to the log only.
 */
#include "oxscriptfileaction.h"

#include "oxapp.h"
#include "oxscript.h"

OxScriptFileAction::OxScriptFileAction(const QString& name, const QString& scriptFile, QObject* parent)
    : OxAction(name, QString(), parent), m_scriptFile(scriptFile)
{
    setObjectName(name);
}

void OxScriptFileAction::executeAction()
{
    // A script named relative to the scripts folder is found there first.
    const QString found = oxApp ? oxApp->getAbsoluteScriptPath(m_scriptFile) : QString();
    OxScript script;
    // An empty lookup result falls back to the name as given.
    if (!script.loadFromFile(found.isEmpty() ? m_scriptFile : found)) {
        if (oxApp)
            oxApp->log(script.getError());
        return;
    }
    script.execute();
}
