#pragma once

#include "oxshaderbrick.h"

#include <memory>

class OxEnumProperty;

// The "Spline" brick: the shading language's spline through four knots at a
// position, with one of ten bases; a type selector makes the knots and the
// result floats, colours or triples.
class OxSplineBrick : public OxShaderBrick {
    Q_OBJECT
public:
    OxSplineBrick();
    ~OxSplineBrick() override;

    void startLoad(OxInFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    enum SplineSection : short { SectionMembers = 768 };

public Q_SLOTS:
    QString getPreferredName() const override;
    int type() const override;
    QString getDefaultCategory() const override;
    virtual void valueChanged();
    virtual OxEnumProperty* getTypeSelectorProperty();
    virtual OxBrickParam* getValue();

private:
    struct Members;
    void connectTypeSelector();
    void addKnots(int type);
    std::unique_ptr<Members> m;
};
