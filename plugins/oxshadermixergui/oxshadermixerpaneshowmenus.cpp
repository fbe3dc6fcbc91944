#include "oxshadermixerpaneshowmenus.h"

#include "oxapp.h"
#include "oxshadermixerutility.h"

#include <QUrl>

OxShaderMixerPaneShowMenus::OxShaderMixerPaneShowMenus()
    : OxShaderMixerPaneMenuAction(tr("Open To User Menus..."), tr("Opens a file window that shows the user bricks."))
{
}

void OxShaderMixerPaneShowMenus::executeAction()
{
    // Built from the path, so "#", "?" or a space in a folder name stay part of it.
    if (oxApp)
        oxApp->showURL(QUrl::fromLocalFile(OxShaderMixerUtility::getCustomBrickPath() + QLatin1Char('/')));
}
