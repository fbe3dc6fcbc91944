#pragma once

#include "oxbrickselector.h"
#include "oxdescribedbrick.h"

// The "Transform" brick: a point carried from one named space into another.
class OxTransformBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxTransformBrick();

    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    enum TransformSection : short { SectionMembers = 768 };

public Q_SLOTS:
    OxEnumProperty* getToSpace() const { return m_toSpace.property(); }
    OxEnumProperty* getFromSpace() const { return m_fromSpace.property(); }

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

protected:
    // The statement calling `function` ("transform" or "ntransform").
    OxShaderString* transformCall(const char* function, const QStringList& varCallNames, const QStringList& varArgNames) const;

private:
    OxBrickSelector m_fromSpace;
    OxBrickSelector m_toSpace;
};
