#pragma once

#include "tshaderblock.h"

// The output end of one shader: its root kind decides the kind of shader,
// the standard inputs, the passes and the help text.
class TRootBlock : public TShaderBlock {
public:
    TRootBlock(const QString& caption, const QString& name, qint32 x, qint32 y, qint32 rootKind);

    // The root prefix (version, root kind, caption) and then the block record;
    // older records are brought up to date after reading.
    void loadFromStream(QIODevice* device) override;
    bool saveToStream(QIODevice* device, QList<ConnectionRecord>* connections = nullptr) override;

    // "None" for a kind outside 1 to 10.
    QString getRootKindName() const;

    qint32 rootKind;
    QString caption;

private:
    // Root records before version 4 carry no help text, and an imager's no "alpha" input.
    void upgradeDescription();
};
