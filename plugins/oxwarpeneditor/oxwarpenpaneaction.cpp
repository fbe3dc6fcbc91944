#include "oxwarpenpaneaction.h"

OxWarpenPaneAction::OxWarpenPaneAction() : OxPaneAction("OxWarpenPane")
{
    updateOnlineHelp();
}
