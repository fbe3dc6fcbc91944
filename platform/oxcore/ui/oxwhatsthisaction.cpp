/*
 * Offers Qt's What's This mode as a Help action, with Shift+F1 as its default shortcut.
 */
#include "oxwhatsthisaction.h"

#include <QWhatsThis>

OxWhatsThisAction::OxWhatsThisAction() : OxAction(tr("What's This?"), tr("Show the help of the next item clicked")) {}

QString OxWhatsThisAction::getActionGroup() const
{
    return tr("Help");
}

QString OxWhatsThisAction::getDefaultMenuPath() const
{
    return tr("Help");
}

QKeySequence OxWhatsThisAction::getDefaultAccel() const
{
    return QKeySequence(Qt::SHIFT + Qt::Key_F1);
}

void OxWhatsThisAction::executeAction()
{
    // Returns at once; Qt leaves the mode by itself after the click.
    QWhatsThis::enterWhatsThisMode();
}
