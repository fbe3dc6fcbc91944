/*
 * Hands a widget's title and help text to the application's help manager, and does nothing without
 * an application or a manager.
 */
#include "oxwarpenhelp.h"

#include "oxapp.h"
#include "oxhelpmgr.h"

void OxWarpenHelp::set(QWidget* widget, const QString& title, const QString& whatsThis)
{
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(widget, title, whatsThis);
}
