#pragma once

#include "oxdescribedbrick.h"

#include <memory>

class OxEnumProperty;

// The "Random" brick: a value of the shading language's random(), as a float,
// a colour or a point, as its type selector chooses.
class OxRandomBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxRandomBrick();
    ~OxRandomBrick() override;

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    enum RandomSection : short { SectionMembers = 768 };

public Q_SLOTS:
    // Gives the output the selected type; a scene being loaded keeps the stored type.
    virtual void valueChanged();
    virtual OxEnumProperty* getTypeSelectorProperty();

private:
    struct Members;
    std::unique_ptr<Members> m;
};
