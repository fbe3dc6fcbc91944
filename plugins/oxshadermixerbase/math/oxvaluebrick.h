#pragma once

#include "oxdescribedbrick.h"

#include <memory>

class OxEnumProperty;
class OxOutParam;

// The "Value" brick: one constant of any of the seven parameter types, passed
// on to its output.
class OxValueBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxValueBrick();
    ~OxValueBrick() override;

    void startLoad(OxInFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    enum ValueSection : short { SectionMembers = 768 };

public Q_SLOTS:
    OX_DESCRIBED_BRICK_IDENTITY_SLOTS
    virtual void valueChanged();
    virtual OxEnumProperty* getTypeSelectorProperty();

private:
    struct Members;
    void connectTypeSelector();
    std::unique_ptr<Members> m;
};
