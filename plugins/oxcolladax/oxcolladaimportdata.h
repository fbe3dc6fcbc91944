#pragma once

#include "icio.h"
#include "oxmaterial.h"
#include "oxtexture.h"
#include "oxtsharedpointer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class OxMorph;
class OxNode;
class OxProgressHold;
class OxProperty;
class OxTexture;

// A property that drives a deformer's modifier on a node: bound once every node exists.
struct OxColladaPendingDeformerLink {
    CioSmartPtr<ICioProperty> property;
    OxNode* node = nullptr;
    // Held by the document.
    ICioNode* deformer = nullptr;
};

// The state of one read: the document, what was made for its objects and
// the document's unit. Emptied before and after every read, so nothing of
// one read reaches the next.
struct OxColladaImportData {
    CioSmartPtr<ICioDocument> document;
    // The object made for each document object, by the object's identity.
    std::map<const ICioUnknown*, QPointer<QObject>> createdObjects;
    std::map<const ICioProperty*, OxProperty*> importedProperties;
    // Centimetres per document unit; multiplies every imported length.
    double unitScale = 1.0;
    // The folder of the file being read.
    QString fileFolder;
    // The progress of the running import; null outside it.
    OxProgressHold* progress = nullptr;
    // The document property with the value of a bone object's geometry control, until the node set-up takes it.
    ICioProperty* pendingGeometryControl = nullptr;
    // Materials that alternate shapes gave up for the node's own; held until the read ends.
    std::vector<OxTSharedPointer<OxMaterial>> retiredMaterials;
    // The default materials of polygons the document binds no material to, by
    // name: one for every shape of the read, as the file has none of its own.
    std::map<QString, OxTSharedPointer<OxMaterial>> unboundMaterials;
    // The texture found for each document image; images not found are not kept.
    std::map<const ICioImage*, OxTSharedPointer<OxTexture>> textures;
    // Faces the mesh refused (corners beyond its vertices or UVs); logged once per read.
    int refusedFaces = 0;
    std::vector<OxColladaPendingDeformerLink> pendingDeformerLinks;

    // What the file held and the scene did not receive; told in one warning after the read.
    // Skinned meshes whose rig this program did not write: they arrive as plain nodes.
    int foreignSkins = 0;
    // Image files named by the document and found nowhere.
    QStringList missingTextures;
    // Meshes no node could be made for.
    QStringList unplacedMeshes;
    // Morphs made from targets whose weight in the file was not given to them;
    // a morph whose value a property of the file set afterwards is not counted.
    std::vector<std::pair<QPointer<OxMorph>, float>> fileMorphWeights;
    // Ambient lights: the scene has no ambient colour.
    int ambientLights = 0;
    // Lights whose quadratic attenuation differs from the one this program's lights stand for.
    int unkeptAttenuations = 0;
    // Spot lights whose fall-off exponent is not the one their cone gives.
    int unkeptSpotExponents = 0;
    // Meshes whose vertex colours no shape takes.
    int vertexColourMeshes = 0;

    // The node made for `node`; null when there is none or it is no node.
    OxNode* findImportedNode(ICioNode* node) const;
    OxProperty* findImportedProperty(ICioProperty* property) const;
    // The identity the created objects are stored under.
    static const ICioUnknown* identity(ICioNode* node) { return node; }
    // Empties the maps and releases the document; the made objects stay.
    void clear();
    // Deletes every node made in this read that still exists, then empties the state.
    void discardCreatedNodes();
};
