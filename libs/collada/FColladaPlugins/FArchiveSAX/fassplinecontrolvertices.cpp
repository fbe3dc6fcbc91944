/*
 * Ties the inputs of a spline's control vertices to the sources of the parent spline and then
 * compares those sources with each other. ChildElement finds the slot through SLOT_SEMANTICS and
 * the source by its id, and stores a raw pointer; EndElement looks at the filled slots. Problems
 * are reported but both methods return true, so a user of Get must still check what it receives.
 */
#include "fassplinecontrolvertices.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasdatasource.h"
#include "fuerror.h"

namespace {

// One accepted semantic, with the slot it fills and the kind of data its source is expected to
// hold.
struct SlotSemantic {
    const char* semantic;
    FASSplineControlVertices::Slot slot;
    // A source of another kind is reported but still fills the slot.
    FASDataSource::Kind kind;
};

const SlotSemantic SLOT_SEMANTICS[] = {
    {"POSITION", FASSplineControlVertices::POSITION, FASDataSource::FLOATS},
    {"INTERPOLATION", FASSplineControlVertices::INTERPOLATION, FASDataSource::NAMES},
    {"IN_TANGENT", FASSplineControlVertices::IN_TANGENT, FASDataSource::FLOATS},
    {"OUT_TANGENT", FASSplineControlVertices::OUT_TANGENT, FASDataSource::FLOATS},
    {"WEIGHTS", FASSplineControlVertices::WEIGHTS, FASDataSource::FLOATS},
    {"KNOTS", FASSplineControlVertices::KNOTS, FASDataSource::FLOATS},
    {"DEGREES", FASSplineControlVertices::DEGREES, FASDataSource::INTEGERS},
};

} // namespace

bool FASSplineControlVertices::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "input") != 0) {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_INPUT_SEMANTIC, GetLineNumber());
        return true;
    }
    const char* semantic = nullptr;
    const char* sourceId = nullptr;
    if (!ReadSemanticAndSource(attributes, &semantic, &sourceId, GetLineNumber()))
        return true;
    const SlotSemantic* match = nullptr;
    for (const SlotSemantic& entry : SLOT_SEMANTICS)
        if (std::strcmp(semantic, entry.semantic) == 0)
            match = &entry;
    if (match == nullptr) {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_INPUT_SEMANTIC, GetLineNumber());
        return true;
    }
    // The first input of a semantic wins: a repeat is reported and leaves the slot as it is.
    if (m_slots[match->slot] != nullptr) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::GENERIC, GetLineNumber());
        return true;
    }
    // Both "#pos" and "pos" refer to the source whose id is "pos".
    const char* id = sourceId[0] == '#' ? sourceId + 1 : sourceId;
    // The search does not stop at a match, so of two sources with the same id the later one fills
    // the slot.
    for (const std::unique_ptr<FASDataSource>& source : m_sources)
        if (source->id == id)
            m_slots[match->slot] = source.get();
    // A source the spline does not hold is an input that is missing.
    if (m_slots[match->slot] == nullptr)
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_INPUT, GetLineNumber());
    else if (m_slots[match->slot]->kind != match->kind)
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNEXPECTED_DATA_TYPE, GetLineNumber());
    return true;
}

bool FASSplineControlVertices::EndElement()
{
    const FASDataSource* positions = m_slots[POSITION];
    const FASDataSource* interpolations = m_slots[INTERPOLATION];
    // The comparisons below dereference both sources, so they are skipped when either is missing.
    if (positions == nullptr || interpolations == nullptr) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_INPUT, GetLineNumber());
        return true;
    }
    const auto report = [this](bool failed, uint32_t code) {
        if (failed)
            FUError::Error(FUError::ERROR_LEVEL, code, GetLineNumber());
    };
    const int32_t count = positions->count;
    const int32_t stride = positions->stride;
    report(interpolations->count != count, FASCode::SPLINE_INTERPOLATION_COUNT);
    report(interpolations->stride != 1 && interpolations->count != count, FASCode::SPLINE_INTERPOLATION_STRIDE);
    for (Slot slot : {IN_TANGENT, OUT_TANGENT}) {
        const FASDataSource* tangents = m_slots[slot];
        report(tangents != nullptr && tangents->count != count && tangents->stride != stride,
               slot == IN_TANGENT ? FASCode::SPLINE_IN_TANGENT_SHAPE : FASCode::SPLINE_OUT_TANGENT_SHAPE);
    }
    const FASDataSource* weights = m_slots[WEIGHTS];
    report(weights != nullptr && weights->count != count && weights->stride != 1, FASCode::SPLINE_WEIGHTS_SHAPE);
    // The KNOTS and DEGREES slots are not examined here; FASSpline::Build compares the number of
    // degrees with the spline's segments.
    return true;
}
