#pragma once

#include "oxselectorbrick.h"

// The "Matrix Transform" brick: a point carried from a named space by the
// matrix fed to it.
class OxMatrixTransformBrick : public OxSelectorBrick {
    Q_OBJECT
public:
    OxMatrixTransformBrick();

    OxEnumProperty* getFromSpace() const { return m_selector.property(); }

    enum MatrixTransformSection : short { SectionMembers = 768 };

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

protected:
    // `statement` with %1 the output, %2 the from-space, %3 the matrix and %4 the input.
    OxShaderString* transformCall(const QString& statement, const QStringList& varCallNames,
                                  const QStringList& varArgNames) const;
};
