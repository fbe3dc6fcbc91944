#pragma once

#include <QString>

class OxScript;

// Pieces of the lines the posing panes add to the saved-state script.
namespace KinetraStateScript {
// A blank line, a rule of asterisks and "// <title>:" with a blank line after.
void addBanner(OxScript& script, const QString& title);
// "true" or "false", as the script language spells them.
QString boolText(bool value);
} // namespace KinetraStateScript
