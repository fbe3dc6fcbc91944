#pragma once

#include "oxdescribedbrick.h"
#include "oxvariablechoice.h"

class OxDefaultInParam;
class OxEnumProperty;
class OxOutParam;

// The "Fixed Variable" brick: passes on its input "in", which stands for the
// chosen default shader variable while nothing is linked to it.
class OxDefaultInVarible : public OxDescribedBrick {
    Q_OBJECT
public:
    OxDefaultInVarible();

    bool loadSection(OxInFile* file, short id) override;
    int finishLoad(OxInFile* file) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    QString getSelectedName() const { return m_choice.selectedName(); }

    enum FixedVariableSection : short { SectionMembers = 768 };

public Q_SLOTS:
    OxElement* setAttributes(const OxSettings* settings) override;
    void getAttributes(OxSettings* settings) override;
    virtual void valueChanged();
    virtual OxEnumProperty* getVariableSelectorProperty() const;
    // Chooses the first item named `globalvar`; false when none is.
    bool setValueWithString(QString globalvar);

private:
    void watchSelector();

    OxVariableChoice m_choice{QStringLiteral("alpha")};
    OxOutParam* m_variableOut = nullptr;
    OxDefaultInParam* m_valueIn = nullptr;
};
