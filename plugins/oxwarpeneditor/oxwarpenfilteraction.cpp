/*
 * Ties the menu action to its filter through the class name, passed as a string to the base class.
 */
#include "oxwarpenfilteraction.h"

OxWarpenFilterAction::OxWarpenFilterAction() : OxSaveFilterAction(QStringLiteral("OxWarpenFilter")) {}
