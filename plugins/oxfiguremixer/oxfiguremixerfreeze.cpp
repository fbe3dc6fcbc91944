#include "oxfiguremixerfreeze.h"

OxFigureMixerFreeze::OxFigureMixerFreeze() : OxEditAction(tr("Figure Mixer Freeze..."), QString()) {}
