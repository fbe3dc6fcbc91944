/*
 * Builds a user macro: TUserBlock takes the shared data, then the remaining two fields go into the
 * prototype, which must exist by then.
 */
#include "tmacro.h"

#include "tshaderblock.h"

TMacro::TMacro(const QString& evaluateCode, const QString& fileName, const QString& name, qint32 resultType,
               const QString& initializeCode, qint32 macroCount, const QString& requiredBlocks)
    : TUserBlock(resultType, fileName, evaluateCode, MacroCode, requiredBlocks, name)
{
    prototype->initializeCode = initializeCode;
    prototype->macroCount = macroCount;
}
