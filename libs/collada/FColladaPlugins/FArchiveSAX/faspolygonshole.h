#pragma once

#include <cstdint>
#include <vector>

#include "OxaCollada_export.h"
#include "fasinterlaceddata.h"
#include "fasobject.h"

// Reads a "ph" element of a polygon set: its one outer "p", counted as the
// set's next primitive, and its "h" holes, each counted on its own.
class OXACOLLADA_EXPORT FASPolygonsHole : public FASObject {
public:
    FASPolygonsHole(FASInterlacedData<uint32_t>* reader, int& currentTuples, std::vector<int>& holeTuples)
        : m_reader(reader), m_currentTuples(currentTuples), m_holeTuples(holeTuples)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FASInterlacedData<uint32_t>* m_reader;
    int& m_currentTuples;
    std::vector<int>& m_holeTuples;
};
