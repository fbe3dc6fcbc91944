#pragma once

#include <QString>
#include <QStringList>

class OxNode;
class OxScript;
class OxSkeleton;

// Writes the scripts of a UV-set preset: the UV-set script that rebuilds the
// UV sets of one label on the nodes it runs on (one block for a prop, one per
// bone for a figure), and the loader that runs the UV-set scripts. Every
// name goes into the scripts as an escaped string literal.
class OxUVSetScriptWriter {
public:
    explicit OxUVSetScriptWriter(OxScript& script) : m_script(script) {}

    // The UV-set script of the sets labelled `label` of `node`'s geometry, or
    // of its bones' when it is a figure; false, writing nothing, for a prop
    // without object, shape or geometry.
    bool writeUVSetScript(OxNode* node, const QString& label);
    // The loader of the UV-set scripts at the content-relative paths
    // `relativePaths`.
    void writeLoaderScript(const QStringList& relativePaths);

private:
    void writeFigureCases(OxSkeleton* figure, const QString& label);

    OxScript& m_script;
};
