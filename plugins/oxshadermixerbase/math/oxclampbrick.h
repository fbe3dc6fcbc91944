#pragma once

#include "oxshaderbrick.h"

#include <memory>

class OxEnumProperty;
class OxOutParam;

// The "Clamp And Step" brick: clamps a value to a range or steps it smoothly
// or filtered between a minimum and a maximum, per component for colours and
// triples.
class OxClampBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxClampBrick();
    ~OxClampBrick() override;

    void startLoad(OxInFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    enum ClampSection : short { SectionMembers = 768 };

public Q_SLOTS:
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;
    int type() const override;
    virtual void valueChanged();
    virtual void opChanged();
    virtual OxEnumProperty* getTypeSelectorProperty();
    virtual OxEnumProperty* getOperationSelectorProperty();
    virtual OxBrickParam* getMin();
    virtual OxBrickParam* getMax();
    virtual OxBrickParam* getValue();

private:
    struct Members;
    void connectTypeSelector();
    void connectOperationSelector();
    std::unique_ptr<Members> m;
};
