#pragma once

#include "icio.h"
#include "oxcolladapart.h"
#include "oxoxacolladaexporter.h"

#include <QList>
#include <QString>

class OxNode;
class OxProgressHold;

// The frame of one export: the document's asset, the visual scene with its
// root node, the passes over the scene in their order, the merge of
// skeletons that follow others, and the save.
class OxColladaExportDriver : public OxColladaPart<OxOXACOLLADAExporter::Private> {
public:
    using OxColladaPart::OxColladaPart;

    // Fills and saves the document of the export in progress; false on any
    // failure and when the user cancelled (nothing is then saved).
    // The file is saved beside the window, within `progress`.
    bool exportDocument(const QString& filename, OxProgressHold& progress);
    // True once the user has cancelled the export in progress.
    static bool wasCancelled();
    // Exports the scene into the document; false when a pass failed.
    bool exportScene();
    // Moves the document nodes of `follower`'s children under `targetNode`,
    // the node of `target`; a bone that follows a bone of the target merges
    // its own children into that bone's node instead.
    void mergeFollowerChildren(ICioNode* targetNode, OxNode* target, OxNode* follower);
    // "Collada file <file> exported in <s> secs <ms> msecs".
    static QString timingText(const QString& filename, qint64 elapsedMs);

private:
    void clearTables();
    // One warning naming what went out otherwise than the scene has it:
    // morphs the modifier lists left out and morphs in a form only this program reads.
    void warnOfLosses(const QString& filename) const;
    void mergeFollowingSkeletons();
    // The deformer and property links of every exported node, then those of every material.
    bool linkSecondPass(const QList<OxNode*>& nodes);
    // The document node made for a scene element, or null.
    ICioNode* documentNode(OxNode* node) const;
};
