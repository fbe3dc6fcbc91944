#pragma once

#include "icio.h"
#include "oxcolladaoptionfields.h"
#include "oxoxacolladaexporter.h"
#include "oxtarray.h"

#include <QHash>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <map>

class OxBase;
class OxElement;
class OxGeometry;
class OxMaterial;
class OxSkeleton;
class OxTexture;

// One exported geometry: the shape's mesh and the node origin it was made
// for, and the document geometry (the document owns it).
struct OxColladaGeometry {
    OxGeometry* mesh = nullptr;
    ICioGeometry* geometry = nullptr;
    float origin[3] = {0.0f, 0.0f, 0.0f};
};

// One exported material and its document material (the document owns it).
struct OxColladaMaterial {
    OxMaterial* material = nullptr;
    ICioMaterial* documentMaterial = nullptr;
};

struct OxOXACOLLADAExporter::Private {
    // The document of the export in progress; null between exports.
    CioSmartPtr<ICioDocument> document;
    OxTArray<OxColladaGeometry> geometries{8};
    OxTArray<OxColladaMaterial> materials{8};
    // From a geometry (its document object) to the material symbols of its polygon lists, by material name.
    QMap<const ICioUnknown*, QHash<QString, QString>> materialSymbols;
    QMap<OxMorph*, OxElement*> morphOwners;
    // The document node, property or joint made for each scene element.
    std::map<OxBase*, CioSmartPtr<ICioUnknown>> elements;
    // The morph controller made for each shape or figure node.
    std::map<OxBase*, CioSmartPtr<ICioUnknown>> morphs;
    // The document images by texture and alpha texture (the document owns them).
    QMap<QPair<OxTexture*, OxTexture*>, ICioImage*> images;
    QMap<OxMorph*, QString> morphTargetIds;
    QSet<OxModifier*> bakeSet;
    QSet<OxMorph*> morphSet;
    OxColladaOptionFields options;
    QMap<OxSkeleton*, CioSmartPtr<ICioSkinInstance>> skinInstances;
    // Whether this export has logged a follow chain that comes back on itself.
    bool followCycleReported = false;
    // The collected maps written by this export, each with what it was made
    // from, so that different pictures never share a file.
    QHash<QString, QString> collectedFiles;
    // Whether this export has logged a collected map it could not write.
    bool imageSaveReported = false;
    // "node: morph" for each morph of a prop that the modifier lists neither
    // export nor bake; named in the export's one warning.
    QStringList leftOutMorphs;
    // The morph controllers written with sparse targets, which only this
    // program reads; named in the export's one warning.
    QStringList ownFormMorphs;
};
