#include "oxremoveinputtoarrayaction.h"

// Enter keeps the input: removing is the choice to make on purpose.
OxRemoveInputToArrayAction::OxRemoveInputToArrayAction() : OxRemoveInputAction("OxArrayBrick", QMessageBox::Cancel) {}
