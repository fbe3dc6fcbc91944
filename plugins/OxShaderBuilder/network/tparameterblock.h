#pragma once

#include "tshaderblock.h"

// The network's user parameters: each output is one parameter of the shader,
// known by its variable. An output A is mapped by an output B when A may map
// and names B's variable; B then carries the flag Mapped.
class TParameterBlock : public TShaderBlock {
public:
    TParameterBlock(qint32 x, qint32 y, qint32 kind, const QString& evaluateCode);

    // A record stored under the old name "Parameters" reads as "User Parameters".
    void loadFromStream(QIODevice* device) override;
    // The XML form: position, annotation and the parameter outputs only.
    void writeXmlHeader(QDomDocument& document, QDomElement& element, QList<ConnectionRecord>* connections) override;
    void writeXmlParameters(QDomDocument& document, QDomElement& element, QList<ConnectionRecord>* connections) override;
    void writeXmlOutputs(QDomDocument& document, QDomElement& element, QList<ConnectionRecord>* connections,
                         int firstId) override;

    // Adds or updates the parameter `variable`; null, with nothing changed,
    // when it exists with another type.
    TShaderOutput* setParameter(const QString& variable, const QString& parameterName, const QString& groupName, qint32 type,
                                quint32 flags, qint32 mappingMode, const QString& mapVariable);
    // Maps `output` to the parameter of that variable; with none, it is left unmapped.
    void setMapVariable(TShaderOutput* output, const QString& mapName);
    void clearMapVariable(TShaderOutput* output);
    void renameMapVariable(const QString& oldName, const QString& newName);
};
