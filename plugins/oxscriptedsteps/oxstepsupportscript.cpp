/*
 * Pairs names with objects by position and offers them to a script as globals, or none if the
 * counts differ.
 */
#include "oxstepsupportscript.h"

OxStepSupportScript::OxStepSupportScript(const QStringList& names, const QList<QObject*>& objects)
    : m_names(names), m_objects(objects)
{
}

void OxStepSupportScript::prepareGlobalObject(QScriptValue& global)
{
    if (m_names.size() != m_objects.size())
        return;
    for (int i = 0; i < m_names.size(); ++i)
        addVariableToGlobalObject(global, m_names.at(i), m_objects.at(i));
}
