#pragma once

#include "icio.h"
#include "oxcolladaimportdata.h"
#include "oxvec3.h"

#include <QList>
#include <initializer_list>

class OxObject;

// A document built through the document library with the import state
// reading it, for calling the import passes directly.
class ColladaImportDocument {
public:
    explicit ColladaImportDocument(double unitScale = 1.0);
    ~ColladaImportDocument();

    // A root node of the document's scene.
    ICioNode* node(const char* id);
    // A material of the document.
    ICioMaterial* material(const char* id);
    // A property of `holder` with its type code; `value` as its current value.
    static ICioProperty* property(ICioPropertyHolder* holder, const char* name, int type, double value = 0.0);
    // A geometry whose positions are the given points.
    ICioGeometry* geometry(const char* id, std::initializer_list<OxVec3> positions, const char* name = nullptr);
    // A morph of `method` (0 normalized, 1 relative) over an empty base geometry.
    ICioMorph* morph(const char* id, int method);
    // Adds a sparse target of `deltas` on vertices `indices` (the lists may differ in length).
    static void addSparseTarget(ICioMorph* morph, ICioGeometry* target, std::initializer_list<int> indices, int vertexCount);

    // Saves the document to `path` and reads it back as the state's document
    // (full morph targets are known to a morph once it is read).
    bool reload(const QString& path);

    // An object whose current shape has these base vertices (a poly shape without facets).
    static OxObject* objectWithBase(const QList<OxVec3>& vertices);

    OxColladaImportData state;

private:
    void newDocument();

    CioSmartPtr<ICioScene> m_scene;
    QList<CioSmartPtr<ICioUnknown>> m_held;
};
