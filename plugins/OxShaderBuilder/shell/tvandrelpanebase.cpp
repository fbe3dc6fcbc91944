/*
 * Passes the pane's name to OxPane and adds nothing else.
 */
#include "tvandrelpanebase.h"

TVandrelPaneBase::TVandrelPaneBase(const QString& name) : OxPane(name) {}
