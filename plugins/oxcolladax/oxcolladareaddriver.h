#pragma once

#include "icio.h"

#include <QString>

struct OxColladaImportData;

// The passes of one import over a loaded document: per scene the node
// trees, then the scene takes the made nodes. A pass that throws leaves the
// scene as it was.
class OxColladaReadDriver {
public:
    explicit OxColladaReadDriver(OxColladaImportData& state) : d(state) {}

    // 0, or OxCOLLADAImporter::ImportFailed when a pass threw (its reason reported).
    unsigned importDocument();
    // Centimetres per unit of a document with `asset`: 1 without an asset or a usable unit.
    static double unitScale(ICioAsset* asset);
    // The document's nodes over all scenes, every node below the roots included.
    static int countNodes(ICioDocument* document);
    // "Collada file <file> loaded in <s> secs <ms> msecs".
    static QString timingText(const QString& filename, qint64 elapsedMs);

private:
    void importScene(ICioScene* scene);
    // Adds the root of every made tree to the scene.
    void addImportedNodes();

    OxColladaImportData& d;
};
