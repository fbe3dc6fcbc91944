/*
 * Hands the text and description to OxAction and adds nothing.
 */
#include "optclothaction.h"

OptClothAction::OptClothAction(const QString& text, const QString& description) : OxAction(text, description) {}
