/*
 * Opens the creation dialog modally whenever the action runs, parented to the main window if the
 * application object exists.
 */
#include "oxprimitiveaction.h"

#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxprimitivedlg.h"

OxPrimitiveAction::OxPrimitiveAction() : OxCreateItemAction(tr("New Primitive..."), QStringLiteral("Create a new Primitive")) {}

void OxPrimitiveAction::executeAction()
{
    OxPrimitiveDlg dialog(oxApp ? oxApp->getInterface() : nullptr);
    dialog.exec();
}
