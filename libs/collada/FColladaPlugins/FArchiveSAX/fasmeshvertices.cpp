/*
 * Resolves each input of "vertices" against the sources the mesh already has. This relies on
 * FASMesh having completed the pending source, id included, before it pushes this handler. Bad
 * inputs are reported and skipped, and reading goes on.
 */
#include "fasmeshvertices.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrysource.h"
#include "fudaegeometryinput.h"
#include "fuerror.h"

bool FASMeshVertices::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "input") != 0) {
        if (std::strcmp(name, "extra") != 0)
            FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT, GetLineNumber());
        return true;
    }
    const char* semantic = nullptr;
    const char* sourceId = nullptr;
    if (!ReadSemanticAndSource(attributes, &semantic, &sourceId, GetLineNumber()))
        return true;
    FCDGeometrySource* source = m_mesh->FindSourceById(sourceId);
    if (source == nullptr) {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_MESH_SOURCE, GetLineNumber());
        return true;
    }
    m_mesh->AddVertexSource(source);
    const FUDaeGeometryInput::Semantic type = FUDaeGeometryInput::FromString(semantic);
    // VERTEX is refused like an unknown semantic. The source stays a vertex source but keeps the
    // type it had, which is UNKNOWN as FASMesh adds it.
    if (type == FUDaeGeometryInput::VERTEX || type == FUDaeGeometryInput::UNKNOWN)
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNKNOWN_INPUT_SEMANTIC, GetLineNumber());
    else
        source->SetType(type);
    return true;
}
