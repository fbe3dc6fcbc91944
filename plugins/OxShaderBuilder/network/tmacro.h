#pragma once

#include "tuserblock.h"

// A user macro: a text template expanded in place.
class TMacro : public TUserBlock {
public:
    TMacro(const QString& evaluateCode, const QString& fileName, const QString& name, qint32 resultType,
           const QString& initializeCode, qint32 macroCount, const QString& requiredBlocks);
};
