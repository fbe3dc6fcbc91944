#pragma once

#include "oxshaderbrick.h"

#include <memory>

class OxEnumProperty;
class OxOutParam;

// The "Math 1" brick: one of nineteen one-argument functions of the shading
// language applied to a float, or per component to a colour or a triple.
class OxUnaryOpBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxUnaryOpBrick();
    ~OxUnaryOpBrick() override;

    void startLoad(OxInFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    enum UnaryOpSection : short { SectionMembers = 768 };

public Q_SLOTS:
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    int type() const override;
    virtual void valueChanged();
    virtual void opChanged();
    virtual OxEnumProperty* getTypeSelectorProperty();
    virtual OxEnumProperty* getOperationSelectorProperty();
    virtual OxBrickParam* getValue();

private:
    struct Members;
    void connectTypeSelector();
    void connectOperationSelector();
    std::unique_ptr<Members> m;
};
