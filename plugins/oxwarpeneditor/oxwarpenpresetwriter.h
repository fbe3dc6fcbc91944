#pragma once

#include "oxscript.h"

class OxProperty;
class OxWarpen;

// The statements of a Warpen preset: the WarpenTarget object the preset
// places deformers with, and the blocks that make a deformer, its parts and
// their values again. Names go between quotes escaped, so that no name can
// end a string and add code.
class OxWarpenPresetWriter {
public:
    // `animated`: the values are written as their keys, shifted to the time
    // the preset is loaded at; else as the value of the current frame.
    OxWarpenPresetWriter(OxScript& script, bool animated) : m_script(script), m_animated(animated) {}

    void writeTargetCode();
    void writeCreationBlock(const OxWarpen& warpen, int indent);
    void writeComponentBlock(const OxWarpen& warpen, int indent);
    void writePropertyLine(const OxProperty& property, int indent);
    // "time, value" pairs of the property's keys, or its value at time 0.
    static QString keyList(const OxProperty& property);
    static QString quoted(const QString& text);

private:
    void writeComponent(const char* variable, const class OxElement& element, int indent);

    OxScript& m_script;
    bool m_animated;
};
