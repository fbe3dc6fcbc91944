#pragma once

#include "tuserblock.h"

// A user function: a shading-language function with a body.
class TFunction : public TUserBlock {
public:
    TFunction(qint32 resultType, const QString& fileName, const QString& evaluateCode, const QString& requiredBlocks,
              const QString& name)
        : TUserBlock(resultType, fileName, evaluateCode, FunctionCode, requiredBlocks, name)
    {
    }
};
