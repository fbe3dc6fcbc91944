/*
 * Looks up what a read has made and empties its records. Both lookups go from a document object to
 * the scene object through maps filled during the import, and give null for an unknown key.
 * Clearing drops the records only, while discarding deletes the created nodes first.
 */
#include "oxcolladaimportdata.h"

#include "oxnode.h"

OxNode* OxColladaImportData::findImportedNode(ICioNode* node) const
{
    if (!node)
        return nullptr;
    const auto found = createdObjects.find(identity(node));
    // The stored object can be gone by now or be no node, such as a joint parameter; the cast
    // turns both cases into null.
    return found == createdObjects.end() ? nullptr : qobject_cast<OxNode*>(found->second.data());
}

OxProperty* OxColladaImportData::findImportedProperty(ICioProperty* property) const
{
    const auto found = importedProperties.find(property);
    return found == importedProperties.end() ? nullptr : found->second;
}

void OxColladaImportData::clear()
{
    createdObjects.clear();
    importedProperties.clear();
    pendingDeformerLinks.clear();
    pendingGeometryControl = nullptr;
    retiredMaterials.clear();
    unboundMaterials.clear();
    textures.clear();
    refusedFaces = 0;
    foreignSkins = 0;
    missingTextures.clear();
    unplacedMeshes.clear();
    fileMorphWeights.clear();
    ambientLights = 0;
    unkeptAttenuations = 0;
    unkeptSpotExponents = 0;
    vertexColourMeshes = 0;
    progress = nullptr;
    document = nullptr;
}

void OxColladaImportData::discardCreatedNodes()
{
    // A node does not delete its node children: each goes on its own.
    for (auto& entry : createdObjects) {
        // The QPointer reads null once its object is gone, so a node destroyed along with an
        // earlier one is not deleted twice.
        if (auto* node = qobject_cast<OxNode*>(entry.second.data()))
            delete node;
    }
    clear();
}
