/*
 * Offers the render editor as an action: the constructor sets its texts and icon, the getters name
 * its group, menu and toolbar, and executing it opens the editor.
 */
#include "luedittextureaction.h"

#include "luopenrendereditor.h"
#include "oxstyle.h"

LuEditTextureAction::LuEditTextureAction()
    : OxAction(QStringLiteral("Render Editor..."), QStringLiteral("Capture Renders to an Album for viewing or editing"))
{
    setToolTip(tr("Render Editor"));
    setWhatsThis(QStringLiteral("<b>Render Editor:</b><br>Opens the Render Editor to allow editing or blending of rendered "
                                "images."));
    setIcon(OxStyle::actionIcon(QStringLiteral("LuEditTextureAction")));
}

QString LuEditTextureAction::getActionGroup() const
{
    return tr("Render");
}

QString LuEditTextureAction::getDefaultMenuPath() const
{
    return tr("&Render");
}

QString LuEditTextureAction::getDefaultToolBar() const
{
    return tr("Tools");
}

// Needs no work, as the constructor has already set up the action.
void LuEditTextureAction::init() {}

void LuEditTextureAction::executeAction()
{
    // Passes null and -1, so nothing of the action's own reaches the editor.
    openRenderEditor(nullptr, -1);
}
