#pragma once

#include <vector>

#include "OxaCollada_export.h"
#include "fasanimatablechildren.h"

class FCDAreaPosition;

// Reads an area emission shape: its width and length.
class OXACOLLADA_EXPORT FASAreaPosition : public FASAnimatableChildren {
public:
    FASAreaPosition(FASImportDocument& importDocument, FCDAreaPosition* shape);

protected:
    std::vector<Field> Fields() override;

private:
    FCDAreaPosition* m_shape;
};
