/*
 * Passes the parent on to QMenu and adds no further behaviour.
 */
#include "oxmenu.h"

OxMenu::OxMenu(QWidget* parent) : QMenu(parent) {}
