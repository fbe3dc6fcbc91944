/*
 * Registers the pane action under the name "Kinetra" and then updates its online help.
 */
#include "kinetrapaneaction.h"

KinetraPaneAction::KinetraPaneAction() : OxPaneAction("Kinetra")
{
    updateOnlineHelp();
}
