/*
 * Wraps the brick set in a member object and adds that to the script's globals.
 */
#include "oxbricksupportscript.h"

OxBrickSupportScript::OxBrickSupportScript(OxBrickSet* set, const QString& name) : m_set(set), m_name(name) {}

void OxBrickSupportScript::prepareGlobalObject(QScriptValue& global)
{
    addVariableToGlobalObject(global, m_name, &m_set);
}
