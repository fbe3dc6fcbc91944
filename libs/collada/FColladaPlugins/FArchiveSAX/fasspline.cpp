/*
 * Turns the sources of a spline element into control vertices and, for NURBS, into degrees and
 * knots. BeginElement settles which spline is filled, ChildElement gathers the sources and the
 * slots that point into them, and EndElement runs Build, which reads its float slots through
 * ReadableSource. A problem found in Build ends only that build: EndElement still returns true.
 */
#include "fasspline.h"

#include <algorithm>
#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasdatasource.h"
#include "fasextra.h"
#include "fcdgeometryspline.h"
#include "fcdspline.h"
#include "fudaeinterpolation.h"
#include "fuerror.h"
#include "fustringconversion.h"

namespace {

using Interpolation = FUDaeInterpolation::Interpolation;

// The values a source's accessor claims and holds, at most.
size_t ReadableValues(const FASDataSource& source, size_t held)
{
    // Clamping comes before the casts because a negative count would turn into a huge size_t. A
    // count of 4 with stride 3 and 10 held values gives min(12, 10) = 10; a stride of 0 counts as
    // 1.
    return std::min(size_t(std::max(source.count, 0)) * size_t(std::max(source.stride, 1)), held);
}

bool Has(const std::vector<Interpolation>& list, Interpolation interpolation)
{
    return std::find(list.begin(), list.end(), interpolation) != list.end();
}

void Warn(uint32_t code)
{
    FUError::Error(FUError::WARNING_LEVEL, code, 0);
}

} // namespace

FASSpline::FASSpline(FASImportDocument& importDocument, FCDGeometrySpline* container, FCDSpline* spline)
    : FASDocObject(importDocument), m_container(container), m_spline(spline)
{
}

FASSpline::~FASSpline() = default;

bool FASSpline::BeginElement(const char* name, const char** attributes)
{
    // A spline passed to the constructor is used as it is; otherwise the container supplies a new
    // one. With neither there is nothing to fill and the element is refused.
    if (m_spline == nullptr && m_container != nullptr)
        m_spline = m_container->AddSpline();
    if (m_spline == nullptr)
        return false;
    if (std::strcmp(name, "spline") != 0 && std::strcmp(name, "spline_lod") != 0) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNEXPECTED_ELEMENT, GetLineNumber());
        return false;
    }
    const char* closed = FindAttribute(attributes, "closed");
    m_closed = closed != nullptr && FUStringConversion::ToBoolean(closed);
    return true;
}

bool FASSpline::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "source") == 0) {
        // The sources are held through pointers so that growing the list does not move them: the
        // control vertex slots keep their raw addresses.
        m_sources.push_back(std::make_unique<FASDataSource>(GetImportDocument()));
        PushChild(m_sources.back().get());
    } else if (std::strcmp(name, "control_vertices") == 0) {
        // The handler searches m_sources by reference, so an input finds only the sources read
        // before it. A second "control_vertices" replaces the slots of the first.
        m_controlVertices = std::make_unique<FASSplineControlVertices>(m_sources);
        PushChild(m_controlVertices.get());
    } else if (std::strcmp(name, "extra") == 0 && m_spline != nullptr) {
        PushChild(new FASExtra(GetImportDocument(), m_spline->GetExtra()));
    }
    return true;
}

bool FASSpline::EndElement()
{
    if (m_spline == nullptr)
        Warn(FASCode::NO_SPLINE);
    else
        Build();
    // The slots point into the sources, so the handler that holds them goes first.
    m_controlVertices.reset();
    m_sources.clear();
    return true;
}

// True with `values` at 0 means an empty source, which is accepted whatever its stride. False
// means that the slot is unset, that its source claims items but holds no floats, or that the
// stride differs.
bool FASSpline::ReadableSource(FASSplineControlVertices::Slot slot, int32_t stride, const FASDataSource*& source,
                               size_t& values) const
{
    source = m_controlVertices ? m_controlVertices->Get(slot) : nullptr;
    values = 0;
    if (source == nullptr || (source->count > 0 && source->floatValues.empty())) {
        Warn(FASCode::SOURCE_WITHOUT_DATA);
        return false;
    }
    if (source->count == 0)
        return true;
    if (source->stride != stride) {
        Warn(FASCode::INCOMPATIBLE_STRIDE);
        return false;
    }
    // Rounding down to whole items keeps ReadPoints from reading past the last full triple: 10
    // readable floats at stride 3 give 10 / 3 * 3 = 9, which is three points.
    values = ReadableValues(*source, source->floatValues.size()) / size_t(stride) * size_t(stride);
    return true;
}

bool FASSpline::ReadPoints(FASSplineControlVertices::Slot slot, std::vector<FMVector3>& points) const
{
    const FASDataSource* source = nullptr;
    size_t values = 0;
    if (!ReadableSource(slot, 3, source, values))
        return false;
    for (size_t i = 0; i < values; i += 3)
        points.emplace_back(source->floatValues[i], source->floatValues[i + 1], source->floatValues[i + 2]);
    return true;
}

bool FASSpline::ReadFloats(FASSplineControlVertices::Slot slot, std::vector<float>& values) const
{
    const FASDataSource* source = nullptr;
    size_t count = 0;
    if (!ReadableSource(slot, 1, source, count))
        return false;
    if (count > 0)
        values.assign(source->floatValues.begin(), source->floatValues.begin() + long(count));
    return true;
}

void FASSpline::Build()
{
    // Set before any check, so the flag is kept even when the build stops early.
    m_spline->SetClosed(m_closed);
    const FASDataSource* names = m_controlVertices ? m_controlVertices->Get(FASSplineControlVertices::INTERPOLATION) : nullptr;
    if (names == nullptr) {
        Warn(FASCode::NO_SPLINE_INTERPOLATION);
        return;
    }
    std::vector<Interpolation> interpolations;
    const size_t nameCount = std::min(size_t(std::max(names->count, 0)), names->stringValues.size());
    for (size_t i = 0; i < nameCount; ++i)
        interpolations.push_back(FUDaeInterpolation::FromString(names->stringValues[i].c_str()));
    // One unsupported name rejects the whole spline before a vertex is added, not just the vertex
    // that carries it.
    if (Has(interpolations, FUDaeInterpolation::TCB) || Has(interpolations, FUDaeInterpolation::UNKNOWN)) {
        Warn(FASCode::UNSUPPORTED_SPLINE_INTERPOLATION);
        return;
    }

    std::vector<FMVector3> positions, inTangents, outTangents;
    std::vector<float> weights, knots;
    if (!ReadPoints(FASSplineControlVertices::POSITION, positions))
        return;
    // Interpolations may be mixed along one spline, so a single vertex that needs tangents or
    // weights makes them required for every position.
    const bool bezier = Has(interpolations, FUDaeInterpolation::BEZIER);
    const bool nurbs = Has(interpolations, FUDaeInterpolation::NURBS);
    if (bezier) {
        if (!ReadPoints(FASSplineControlVertices::IN_TANGENT, inTangents) ||
            !ReadPoints(FASSplineControlVertices::OUT_TANGENT, outTangents))
            return;
        if (inTangents.size() != positions.size() || outTangents.size() != positions.size()) {
            Warn(FASCode::MISMATCHED_DATA_SIZE);
            return;
        }
    }
    std::vector<uint32_t> degrees;
    if (nurbs) {
        if (!ReadFloats(FASSplineControlVertices::WEIGHTS, weights) || !ReadFloats(FASSplineControlVertices::KNOTS, knots))
            return;
        const FASDataSource* degreeSource = m_controlVertices->Get(FASSplineControlVertices::DEGREES);
        if (degreeSource == nullptr) {
            Warn(FASCode::NO_SPLINE_INTERPOLATION);
            return;
        }
        const size_t count = ReadableValues(*degreeSource, degreeSource->intValues.size());
        degrees.assign(degreeSource->intValues.begin(), degreeSource->intValues.begin() + long(count));
        if (weights.size() != positions.size()) {
            Warn(FASCode::MISMATCHED_DATA_SIZE);
            return;
        }
    }

    // Tangents and weights, where needed, are as many as the positions.
    const size_t vertices = std::min(interpolations.size(), positions.size());
    // With 5 interpolations and 4 positions, 4 vertices are made, and index i is valid in each
    // list the loop reads.
    for (size_t i = 0; i < vertices; ++i) {
        FCDSpline::ControlVertex& vertex = m_spline->AddControlVertex(interpolations[i], positions[i]);
        if (interpolations[i] == FUDaeInterpolation::BEZIER) {
            vertex.inTangent = inTangents[i];
            vertex.outTangent = outTangents[i];
        } else if (interpolations[i] == FUDaeInterpolation::NURBS) {
            vertex.weight = weights[i];
        }
    }
    if (nurbs) {
        // The segments are counted on the spline itself, so its vertices must already be in it. A
        // count that differs from the degrees ends the build without a report.
        if (m_spline->GetNURBSSegmentCount() != degrees.size())
            return;
        if (!m_spline->SetDegrees(degrees)) {
            Warn(FASCode::SETTING_DATA_FAILED);
            return;
        }
        // The spline refuses only a count that is not the segments' sum,
        // which stops the build without a report.
        if (!m_spline->SetKnots(knots))
            return;
    }
    // Reached only when each step above succeeded; an early return leaves the spline without this
    // call.
    m_spline->Finish();
}
