#pragma once

#include "oxaxisconverter.h"

#include <QString>

class OxPolyShape;
class OxSettings;
class OxShape;
class OxTexture;
struct OxMtlLibrary;
struct OxObjGeometry;

// Turns what the OBJ and MTL readers read into scene objects: a shape with
// its polygon mesh and materials. Serves the OBJ importer and the Poser
// importer's geometry files alike; it never touches the scene itself.
class OxObjSceneBuilder {
public:
    // `options` give the axis conversion (the OxAxisConverter keys).
    explicit OxObjSceneBuilder(const OxSettings& options);

    // A new shape (the caller owns it) with a new OxPolyMesh named `meshName`:
    // the converted vertices, the UVs, every facet with its material index
    // and the face groups in file order, and one OxDefaultMaterial per
    // material name of `geometry`, in the same order.
    OxPolyShape* buildShape(OxObjGeometry&& geometry, const QString& meshName) const;

    // Gives the shape's OxDefaultMaterials the colours, strengths and maps of
    // the library's materials of the same names; other materials of the
    // library are skipped. Map images are looked for as written, then in
    // `libraryFolder`; a map whose image is not found changes nothing and is
    // named in the import's one warning.
    static void applyMaterialLibrary(OxShape& shape, const OxMtlLibrary& library, const QString& libraryFolder);
    // The shared texture of a map's image file, or null when there is no such file.
    static OxTexture* findMapImage(const QString& file, const QString& libraryFolder);

private:
    OxAxisConverter m_converter;
};
