#pragma once

#include "oxtime.h"

class OxNode;
class OxPresetRowChoices;
class OxScript;
class OxSkeleton;

// Writes the setProperties function of a pose preset: one case per figure
// or node whose channels and morphs are saved, each setting them through the
// preset helper. With `saveCustom` only the chosen nodes, channels and
// morphs are written; with `currentFrameOnly` values, otherwise the keys
// between `start` and `end`.
class OxPoseScriptWriter {
public:
    struct Options {
        bool saveCustom = false;
        bool currentFrameOnly = true;
        bool compressKeys = false;
        OxTime start = 0;
        OxTime end = 0;
        // The function starts after a line of asterisks, its figure form
        // with a blank after "=" (the character presets' form).
        bool bannerOpening = false;
    };

    OxPoseScriptWriter(OxScript& script, const Options& options, const OxPresetRowChoices& choices);

    // "case sSkeleton:" for the figure, then one case per bone.
    void writeFigureCases(OxSkeleton* figure);
    // At most the one case "case sSkeleton:" for a node that is no figure.
    void writeNodeCase(OxNode* node);
    void writeNodeBody(OxNode* node, int indent);
    // The figure's cases or the node's case, then the script's one statement
    // of its own, last: Ctrl held shows the option dialog.
    void writeSetPropertiesAndStart(OxNode* node);
    // A chosen node counts only with at least one chosen channel or morph.
    bool isNodeChosen(OxNode* node) const;

private:
    void writeOpening(const char* firstLine, const char* rest);
    void writeMorphLines(OxNode* node, int indent);
    bool writes(OxNode* node) const;

    OxScript& m_script;
    Options m_options;
    const OxPresetRowChoices& m_choices;
};
