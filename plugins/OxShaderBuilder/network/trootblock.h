#pragma once

#include "tshaderblock.h"

// The output end of one shader: its root kind decides the kind of shader,
// the standard inputs, the passes and the help text.
class TRootBlock : public TShaderBlock {
public:
    TRootBlock(const QString& caption, const QString& name, qint32 x, qint32 y, qint32 rootKind);

    // "None" for a kind outside 1 to 10.
    QString getRootKindName() const;

    qint32 rootKind;
    QString caption;
};
