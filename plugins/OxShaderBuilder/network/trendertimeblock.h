#pragma once

#include "tshaderblock.h"

// The block that holds a shader's render-time script: its inputs bring the
// owner's properties the script reads, its first output "Script" ties it to a
// root, its further outputs are renderer attributes the script may set. The
// script is the block's initialize code.
class TRenderTimeBlock : public TShaderBlock {
public:
    TRenderTimeBlock(const QString& evaluateCode, qint32 x, qint32 y);

    // The XML form: the inputs typed by property class, the attribute
    // outputs without "Script", and the script as code.
    void writeXmlHeader(QDomDocument& document, QDomElement& element, QList<ConnectionRecord>* connections) override;
    int writeXmlInputs(QDomDocument& document, QDomElement& element) override;
    void writeXmlOutputs(QDomDocument& document, QDomElement& element, QList<ConnectionRecord>* connections,
                         int firstId) override;
    void writeXmlCode(QDomDocument& document, QDomElement& element) override;
};

// The script that runs when the block's shader is handed to the renderer:
// the property reads, the user's script with its markers replaced, then the
// token and attribute setters.
QString generateRenderTimeScript(const TRenderTimeBlock* block);
