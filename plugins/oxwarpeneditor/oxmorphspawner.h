#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMessageBox>
#include <QString>

class OxMorph;
class OxMorphDeltas;
class OxNode;
class OxVertexMesh;
class OxWarpen;

// Bakes what the Warpen deformers do to the selected nodes into one morph per
// node, as one undo step, with the Warpen pane's three options.
class OxMorphSpawner {
    Q_DECLARE_TR_FUNCTIONS(OxMorphSpawner)

public:
    struct Options {
        bool createRootControl = false;
        bool deleteAppliedWarpens = false;
        bool applySpawnedMorph = false;
    };

    explicit OxMorphSpawner(const Options& options) : m_options(options) {}
    void run();

    // The vertices of `deformed` that moved more than 0.001 along an axis from
    // `undeformed`, as new deltas; null when none did or the counts differ
    // (said on the status line).
    static OxMorphDeltas* computeMorphDeltas(const OxVertexMesh& undeformed, const OxVertexMesh& deformed);

private:
    // Asks for the morph's name until no selected object has a modifier of
    // it; false when cancelled.
    bool askMorphName();
    void spawnOn(OxNode* node);
    void addRootControl(OxNode* node, OxMorph* morph);
    void deleteBakedWarpens();
    static QMessageBox::StandardButton askDeleteActive(const OxWarpen& warpen);

    Options m_options;
    QString m_name;
    QList<OxWarpen*> m_warpens;
};
