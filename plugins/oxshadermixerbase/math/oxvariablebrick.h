#pragma once

#include "oxdescribedbrick.h"
#include "oxvariablechoice.h"

class OxEnumProperty;
class OxOutParam;

// The "Variable" brick: its output is assigned a constant or a shader variable
// visible at the brick's place, chosen by name. The list is rebuilt whenever
// the brick's links change; the name is kept while the variable is missing.
class OxVariableBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxVariableBrick();
    ~OxVariableBrick() override;

    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    QString getSelectedName() const { return m_choice.selectedName(); }

    enum VariableSection : short { SectionMembers = 768 };

public Q_SLOTS:
    OxElement* setAttributes(const OxSettings* settings) override;
    void getAttributes(OxSettings* settings) override;
    void copyFrom(const OxElement* other) override;
    virtual void valueChanged();
    virtual OxEnumProperty* getVariableSelectorProperty() const;
    void doConnectionsChanged();
    bool getNeedsTangentSpaceParams() const override;

private:
    void watchSelector();

    OxVariableChoice m_choice{QStringLiteral("1")};
    OxOutParam* m_variableOut = nullptr;
    bool m_rebuilding = false;
};
