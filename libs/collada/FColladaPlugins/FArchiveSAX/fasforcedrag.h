#pragma once

#include <vector>

#include "OxaCollada_export.h"
#include "fasanimatablechildren.h"

class FCDForceDrag;

// Reads a drag: its times and damping, and whether its range is
// unlimited, set at the end; any other child is reported.
class OXACOLLADA_EXPORT FASForceDrag : public FASAnimatableChildren {
public:
    FASForceDrag(FASImportDocument& importDocument, FCDForceDrag* force);

    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

protected:
    std::vector<Field> Fields() override;

private:
    FCDForceDrag* m_force;
    bool m_unlimitedRange = false;
};
