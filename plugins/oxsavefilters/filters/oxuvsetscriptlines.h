#pragma once

#include <QString>

class OxGeometry;
class OxMap;
class OxNode;
class OxScript;

// The script lines that fill the variable oUV with a saved UV set and add it
// to a geometry, shared by the materials and UV-set presets. Each preset
// gives its own indentation and the texts of its discontinuity and add calls.
class OxUVSetScriptLines {
public:
    // `dctCall` and `addCall` follow `indent`; `dctCall` takes the vertex,
    // facet and map indices, `addCall` nothing.
    OxUVSetScriptLines(OxScript& script, const QString& indent, const char* dctCall, const char* addCall);

    // The values of `map`, its discontinuous vertices facet by facet, then its
    // name, label and the add call.
    void write(const OxMap& map) const;

    // The geometry of the current shape of `node`'s object, if all exist.
    static OxGeometry* currentGeometry(const OxNode* node);

private:
    void writeDiscontinuities(const OxMap& map) const;

    OxScript& m_script;
    QString m_indent;
    const char* m_dctCall;
    const char* m_addCall;
};
