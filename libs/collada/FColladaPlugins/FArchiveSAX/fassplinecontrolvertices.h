#pragma once

#include <memory>
#include <vector>

#include "OxaCollada_export.h"
#include "fasobject.h"

class FASDataSource;

// Reads a spline's "control_vertices": each input puts one of the spline's
// sources into the slot of its semantic. At its end the shapes of the
// sources are checked against the positions.
class OXACOLLADA_EXPORT FASSplineControlVertices : public FASObject {
public:
    enum Slot { POSITION = 0, IN_TANGENT, OUT_TANGENT, INTERPOLATION, WEIGHTS, KNOTS, DEGREES, SLOT_COUNT };

    explicit FASSplineControlVertices(const std::vector<std::unique_ptr<FASDataSource>>& sources) : m_sources(sources) {}

    // The spline handler owns it.
    bool DeleteOnPop() override { return false; }
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

    // The source of the slot, or null.
    const FASDataSource* Get(Slot slot) const { return m_slots[slot]; }

private:
    const std::vector<std::unique_ptr<FASDataSource>>& m_sources;
    const FASDataSource* m_slots[SLOT_COUNT] = {};
};
