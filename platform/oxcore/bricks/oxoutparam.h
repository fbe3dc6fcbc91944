#pragma once

#include "oxbrickparam.h"

// An output: a variable the brick's code assigns. Made as an output variable
// it becomes an output parameter of the shader, under its own name.
class OXCORE_EXPORT OxOutParam : public OxBrickParam {
    Q_OBJECT
public:
    explicit OxOutParam(int type = Float, const QString& argName = QString(), const QString& label = QString(),
                        bool isOutputVariable = false);

    int getDirection() const override { return m_outputVariable ? ShaderOutput : LocalOutput; }
    Q_INVOKABLE bool isOutputVariable() const { return m_outputVariable; }
    Q_INVOKABLE bool isArray() const { return m_isArray; }
    Q_INVOKABLE void setIsArray(bool isArray) { m_isArray = isArray; }
    Q_INVOKABLE int getArraySize() const { return m_arraySize; }
    Q_INVOKABLE void setArraySize(int size) { m_arraySize = size; }
    Q_INVOKABLE void setType(int type) { setParamType(type); }
    // The type a selector chose for the result, kept for the brick's own use.
    Q_INVOKABLE int getResultType() const { return m_resultType; }
    Q_INVOKABLE void setResultType(int type) { m_resultType = type; }

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    enum OutParamSection : short { SectionOutput = 24 };

private:
    bool m_outputVariable;
    bool m_isArray = false;
    int m_arraySize = 0;
    int m_resultType = 0;
};
