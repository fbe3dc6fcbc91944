#pragma once

class OxElement;
class OxScript;
class QString;

// What differs between the presets' building cases: the variable that gets
// the new object and the lines that give it the saved attributes.
struct OxPresetBuildingLines {
    const char* target;
    const char* settingsVariable;
    const char* checkLine;
    const char* deleteLine;
    const char* compareLine;
    const char* replaceLine;
};

// Writes the switch case `caseLabel` that makes a new object of `element`'s
// class and gives it the element's attributes (in "Scripting" mode), taking
// the replacement setAttributes may return instead.
void writePresetBuildingCase(OxScript& script, const QString& caseLabel, OxElement* element, const OxPresetBuildingLines& lines);
