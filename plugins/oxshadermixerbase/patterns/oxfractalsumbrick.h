#pragma once

#include "oxdescribedbrick.h"

#include <memory>

class OxEnumProperty;

// The "Fractal Sum" brick: octaves of filtered noise summed at a point, as a
// plain sum, fractional Brownian motion or turbulence, of float or point type.
class OxFractalSumBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxFractalSumBrick();
    ~OxFractalSumBrick() override;

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    OxEnumProperty* modeSelector() const;
    OxEnumProperty* typeSelector() const;

    enum FractalSumSection : short { SectionMembers = 48 };

public Q_SLOTS:
    // Retypes the output for the selected type and invalidates the shader.
    virtual void valueChanged();

private:
    // The member section, in order.
    enum FractalSumMember { ModeSelector, TypeSelector, Output, PointInput };
    struct Members;
    void watchMode();
    void watchType();
    std::unique_ptr<Members> m;
};
