#pragma once

#include "tshaderblock.h"
#include "userblocklibrary.h"

// The output end of one shader: its root kind decides the kind of shader,
// the standard inputs, the passes and the help text.
class TRootBlock : public TShaderBlock {
public:
    TRootBlock(const QString& caption, const QString& name, qint32 x, qint32 y, qint32 rootKind);

    // The root prefix (version, root kind, caption) and then the block record;
    // older records are brought up to date after reading.
    void loadFromStream(QIODevice* device) override;
    bool saveToStream(QIODevice* device, QList<ConnectionRecord>* connections = nullptr) override;
    // The XML form: root kind, caption, passes, position, annotation and the inputs' constants.
    void writeXmlHeader(QDomDocument& document, QDomElement& element, QList<ConnectionRecord>* connections) override;
    void writeXmlParameters(QDomDocument& document, QDomElement& element, QList<ConnectionRecord>* connections) override;
    int writeXmlInputs(QDomDocument& document, QDomElement& element) override;

    // The shading-language source of this root's shader: the definitions the
    // network needs, a banner, the head with the parameters and the body.
    // `networkBlocks` and `userBlocks` are searched for required blocks. Every
    // block of the network must be reset first. Throws ShaderGenerationError.
    QString generateShader(const TBlockList& networkBlocks, const TUserBlockList* userBlocks);

    // "None" for a kind outside 1 to 10.
    QString getRootKindName() const;

    qint32 rootKind;
    QString caption;

private:
    // The head's line of one parameter port; empty when it is not declared.
    static QString parameterLine(TShaderInOutBase* port);
    // Root records before version 4 carry no help text, and an imager's no "alpha" input.
    void upgradeDescription();
};
