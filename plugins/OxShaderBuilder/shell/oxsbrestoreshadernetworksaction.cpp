/*
 * Reinstalls the built-in library if the current notebook has a gallery and refills the categories
 * in either case; without a notebook it does nothing.
 */
#include "oxsbrestoreshadernetworksaction.h"

#include "builtinlibrary.h"
#include "oxsbresetshaderaction.h"
#include "tvandrelnotebook.h"

OxSBRestoreShaderNetworksAction::OxSBRestoreShaderNetworksAction()
    : OxAction(QStringLiteral("Restore Default Examples"), QStringLiteral("Restore the default examples to their factory state."))
{
}

QString OxSBRestoreShaderNetworksAction::getActionGroup() const
{
    return QStringLiteral("Shader Builder");
}

void OxSBRestoreShaderNetworksAction::executeAction()
{
    TVandrelNotebook* notebook = OxSBResetShaderAction::currentNotebook();
    if (!notebook)
        return;
    if (notebook->hasGallery())
        installBuiltInLibrary(true);
    // Comes after the installation, so the refill can pick up the restored examples.
    notebook->fillCategories();
}
