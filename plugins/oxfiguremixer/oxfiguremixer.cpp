#include "oxfiguremixer.h"

OxFigureMixer::OxFigureMixer() : OxEditAction(tr("Figure Mixer..."), QString()) {}
