#pragma once

#include <vector>

#include "OxaCollada_export.h"
#include "fasanimatablechildren.h"

class FCDBoxPosition;

// Reads a box emission shape: its width, length and height.
class OXACOLLADA_EXPORT FASBoxPosition : public FASAnimatableChildren {
public:
    FASBoxPosition(FASImportDocument& importDocument, FCDBoxPosition* shape);

protected:
    std::vector<Field> Fields() override;

private:
    FCDBoxPosition* m_shape;
};
