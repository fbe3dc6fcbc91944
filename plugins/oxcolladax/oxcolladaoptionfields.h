#pragma once

#include <QString>

// The options of the export in progress, as the exporter reads them from its
// settings at the start of each write; these are the values before the first.
struct OxColladaOptionFields {
    bool sparseMorphs = true;
    int profile = 0;
    bool useModifierLists = false;
    bool combineMorphs = true;
    bool bakeScale = false;
    bool copyImages = false;
    bool invertAlpha = false;
    bool mergeMaterials = false;
    bool animateTransforms = false;
    bool animateMorphs = false;
    QString imageCopyPath;
    bool removeUnusedVertices = true;
    bool weld = true;
    bool ignoreInvisible = false;
    bool combineAlpha = false;
    bool mergeSkeletons = false;
    bool faceGroupsInGeometry = false;
    QString combineAlphaFormat;
};
