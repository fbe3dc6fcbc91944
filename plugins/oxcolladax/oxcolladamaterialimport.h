#pragma once

#include "icio.h"
#include "oxcolladapart.h"

#include <QHash>
#include <QString>

class OxMaterial;
class OxShape;
class OxTexture;
struct OxColladaImportData;

// The materials bound to one geometry, morph or skin instance, by symbol.
using OxColladaMaterialBindings = QHash<QString, ICioMaterial*>;

// The surface materials of imported polygon lists: reused by name within a
// shape or made from the document's common profile, with their image maps
// found on disk and loaded once per import.
class OxColladaMaterialImport : public OxColladaPart<OxColladaImportData> {
public:
    using OxColladaPart::OxColladaPart;

    // The index in `shape` of the material for a polygon list bound by
    // `symbol`: the shape's material of the same name, else a new one.
    int chooseMaterial(const QString& symbol, const OxColladaMaterialBindings& bindings, OxShape* shape);
    // Sets a default material's ambient, diffuse and reflection (image over
    // colour), its opacity map and its opacity from the source's common profile.
    void applyMaterialChannels(ICioMaterial* source, OxMaterial* material);
    // The texture of the image's file, looked for as written, below the
    // document's folder and below the content folders; null when not found
    // or not a local file.
    OxTexture* getTexture(ICioImage* image);
    // The local file an image names: a "file:" URI becomes its path; other
    // URI schemes and empty names give an empty path.
    static QString localImagePath(const char* fileName);

private:
    static QString materialName(ICioMaterial* bound, const OxShape* shape);
    static OxMaterial* createMaterial(ICioMaterial* bound);
    QString findImageFile(const QString& path) const;
};
