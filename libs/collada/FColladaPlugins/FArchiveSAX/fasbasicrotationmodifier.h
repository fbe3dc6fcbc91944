#pragma once

#include <vector>

#include "OxaCollada_export.h"
#include "fasanimatablechildren.h"

class FCDBasicRotationModifier;

// Reads a basic rotation modifier: its speed and axis, the axis made unit
// length at the end.
class OXACOLLADA_EXPORT FASBasicRotationModifier : public FASAnimatableChildren {
public:
    FASBasicRotationModifier(FASImportDocument& importDocument, FCDBasicRotationModifier* modifier);

    bool EndElement() override;

    // Divides the axis by its length unless it is null or already of unit
    // length within rounding, so a value read back stays as it was.
    static void NormaliseAxis(FCDParameterAnimatableVector3& axis);

protected:
    std::vector<Field> Fields() override;

private:
    FCDBasicRotationModifier* m_modifier;
};
