#pragma once

#include "oxdescribedbrick.h"

#include <memory>

class OxEnumProperty;

// The "Spline" brick: the shading language's spline through four knots at a
// position, with one of ten bases; a type selector makes the knots and the
// result floats, colours or triples.
class OxSplineBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxSplineBrick();
    ~OxSplineBrick() override;

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    enum SplineSection : short { SectionMembers = 768 };

public Q_SLOTS:
    OX_DESCRIBED_BRICK_NAME_SLOT
    OX_DESCRIBED_BRICK_TYPE_SLOT
    OX_DESCRIBED_BRICK_CATEGORY_SLOT
    virtual void valueChanged();
    virtual OxEnumProperty* getTypeSelectorProperty();
    virtual OxBrickParam* getValue();

private:
    // The member section, in order.
    enum SplineMember { Result, TypeSelector, Basis, Value, Start, P1, P2, End };
    struct Members;
    void addKnots(int type);
    std::unique_ptr<Members> m;
};
