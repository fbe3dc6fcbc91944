/*
 * Resets the shader through the notebook of the plug-in's current pane, which is looked up again
 * at each execution instead of being stored.
 */
#include "oxsbresetshaderaction.h"

#include "oxshaderbuilderpane.h"
#include "tvandrelnotebook.h"
#include "tvandrelplugin.h"

OxSBResetShaderAction::OxSBResetShaderAction()
    : OxAction(QStringLiteral("Reset Shader"), QStringLiteral("Reset Shader to defaults."))
{
}

TVandrelNotebook* OxSBResetShaderAction::currentNotebook()
{
    const TVandrelPlugIn* plugIn = TVandrelPlugIn::instance;
    // The cast gives null for a missing pane as well as for one of another class.
    const auto* pane = plugIn ? qobject_cast<OxShaderBuilderPane*>(plugIn->m_currentPane) : nullptr;
    return pane ? pane->getNotebook() : nullptr;
}

QString OxSBResetShaderAction::getActionGroup() const
{
    return QStringLiteral("Shader Builder");
}

void OxSBResetShaderAction::executeAction()
{
    if (TVandrelNotebook* notebook = currentNotebook())
        notebook->applyShader(notebook->resetEntry(), TVandrelNotebook::ApplyReset);
}
