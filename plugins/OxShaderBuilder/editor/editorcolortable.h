#pragma once

#include <QColor>
#include <QString>

// The colours in which the designer draws ports and connections by type, one
// table for the whole process, kept in "OXSettings.ox" in the shader-builder folder.
namespace EditorColor {
enum : int { Float, Color, Point, Vector, Normal, String, Texture, Environment, Variant, Variable, Count };
}

// The table entry; starts with the defaults.
QColor& editorColor(int entry);
// The name the colours dialog shows for an entry.
QString editorColorName(int entry);
QString editorSettingsPath();
// Writes the table; a file that cannot be written is left as it is.
void writeEditorSettings();
// Loads the table, writing the file from the table first when there is none.
// Entries the file does not hold whole keep their colours; nothing is reported.
void readEditorSettings();
