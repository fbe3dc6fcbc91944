#pragma once

#include "oxbrickselector.h"
#include "oxdescribedbrick.h"

// The "Matrix Transform" brick: a point carried from a named space by the
// matrix fed to it.
class OxMatrixTransformBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxMatrixTransformBrick();

    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;
    OxEnumProperty* getFromSpace() const { return m_fromSpace.property(); }

    enum MatrixTransformSection : short { SectionMembers = 768 };

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

protected:
    // `statement` with %1 the output, %2 the from-space, %3 the matrix and %4 the input.
    OxShaderString* transformCall(const QString& statement, const QStringList& varCallNames,
                                  const QStringList& varArgNames) const;

private:
    OxBrickSelector m_fromSpace;
};
