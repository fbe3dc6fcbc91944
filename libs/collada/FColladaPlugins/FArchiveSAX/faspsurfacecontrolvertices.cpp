/*
 * Resolves each input to one of the surface's sources by id and copies its floats into the list
 * that the semantic names. Inputs are independent of each other, so the lists may end up with
 * different lengths.
 */
#include "faspsurfacecontrolvertices.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasdatasource.h"
#include "fcdgeometrynurbssurface.h"
#include "fuerror.h"

bool FASPSurfaceControlVertices::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "input") != 0)
        return true;
    const char* semantic = nullptr;
    const char* sourceId = nullptr;
    if (!ReadSemanticAndSource(attributes, &semantic, &sourceId, GetLineNumber()))
        return true;
    // Sources are stored under their bare id, so "#knots" is looked up as "knots"; an id without
    // the mark is used as it is.
    const char* id = sourceId[0] == '#' ? sourceId + 1 : sourceId;
    const FASDataSource* source = nullptr;
    // The loop does not stop at a match, so the last of several sources with one id wins.
    for (const std::unique_ptr<FASDataSource>& candidate : m_sources)
        if (candidate->id == id)
            source = candidate.get();
    if (source == nullptr || source->kind != FASDataSource::FLOATS) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_INPUT, GetLineNumber());
        return true;
    }
    const std::vector<float>& values = source->floatValues;
    if (std::strcmp(semantic, "POSITION") == 0) {
        // The data source holds count x stride values once it ended.
        const size_t stride = size_t(source->stride);
        std::vector<FMVector3>& vertices = m_surface->GetControlVertices();
        vertices.assign(size_t(source->count), FMVector3());
        // Takes at most three values per vertex and steps by the full stride. With stride 4,
        // vertex 2 reads values 8 to 10 and skips 11; with stride 2 only the first two axes are
        // written.
        for (size_t i = 0; i < vertices.size(); ++i)
            for (size_t axis = 0; axis < std::min<size_t>(stride, 3); ++axis)
                vertices[i][int(axis)] = values[i * stride + axis];
    } else if (std::strcmp(semantic, "UKNOTS") == 0) {
        m_surface->GetUKnots() = values;
    } else if (std::strcmp(semantic, "VKNOTS") == 0) {
        m_surface->GetVKnots() = values;
    } else if (std::strcmp(semantic, "WEIGHTS") == 0) {
        m_surface->GetWeights() = values;
    } else {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNKNOWN_INPUT_SEMANTIC, GetLineNumber());
    }
    // The lists were changed through references, so the surface is marked as changed here.
    m_surface->SetDirtyFlag();
    return true;
}
