#pragma once

#include <QList>

class OxNode;
class OxScene;

// What the options frame leaves for the filter of one preset kind, for the
// whole run of the program: whether the scene had selected nodes of the kind
// when the frame was made, and the animated range in ticks.
struct OxNodePresetState {
    bool selectedExist = false;
    int rangeStart = 0;
    int rangeEnd = 0;
};

// Everything in which the light and camera presets differ: settings group,
// frame texts, the preset script libraries and the script texts the filter
// writes around the scene's nodes of the kind.
struct OxNodePresetKind {
    const char* settingsGroup;
    const char* frameTitle;
    const char* rangeGroupName;
    const char* dataGroupName;
    const char* allButton;
    const char* selectedButton;
    const char* noNodesError;
    const char* presetDescription;
    const char* libraryStart;
    const char* libraryEnd;
    // The building case's settings variable and the lines that apply it.
    const char* settingsVariable;
    const char* checkLine;
    const char* deleteLine;
    const char* compareLine;
    const char* replaceLine;
    // The generated tail of begin(), the saved list and the channel function.
    const char* tailBlock;
    const char* listOpening;
    const char* listEntry;
    const char* listEnd;
    const char* caseTest;
    OxNodePresetState* state;
    // The scene's nodes of the kind, all or the selected ones, in order.
    QList<OxNode*> (*nodes)(const OxScene& scene, bool selectedOnly);
};
