#pragma once

#include "oxdescribedbrick.h"

#include <memory>

class OxEnumProperty;

// The "Pelmont Marble" brick: parallel veins across a main direction, bent by
// turbulence. Its selector and point input are pointers 0 and 1 of section 48.
class OxMarbleBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxMarbleBrick();
    ~OxMarbleBrick() override;

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    OxEnumProperty* directionSelector() const;

    enum MarbleSection : short { SectionMembers = 48 };
    enum Direction { None = 0, X = 1, Y = 2, Z = 3, Total = 4 };

private:
    struct Members;
    void watchDirection();
    std::unique_ptr<Members> m;
};
