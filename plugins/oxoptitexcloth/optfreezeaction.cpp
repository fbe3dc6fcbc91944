#include "optfreezeaction.h"

OptFreezeAction::OptFreezeAction()
    : OptClothAction(tr("Freeze Simulation"), tr("Freezes the current cloth simulation into a prop with morphs"))
{
}
