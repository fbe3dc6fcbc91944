#pragma once

#include "oxapp.h"
#include "oxhelpmgr.h"

#include <QString>

class QWidget;

// Hands a control of the Quillen dialogs to the help manager, when there is one.
inline void setQuillenHelp(QWidget* widget, const QString& title, const QString& whatsThis)
{
    if (oxApp && oxApp->getHelpMgr())
        oxApp->getHelpMgr()->setOnlineHelp(widget, title, whatsThis);
}
