#pragma once

#include "OxaCollada_export.h"
#include "faswentity.h"

class FCDForceField;
class FCDForceTyped;

// Writes a force field: the entity data, its force in the kit's technique
// and the techniques of its information extra beside it.
class OXACOLLADA_EXPORT FASWForceField : public FASWEntity {
public:
    FASWForceField(FASExportDocument& exportDocument, FCDForceField* forceField);
    ~FASWForceField() override;

    void Write() override;

private:
    void WriteForce(FCDForceTyped& force);
    // Planar or spherical; a particle bomb knows cylindrical too.
    void WriteForm(const FCDForceTyped& force);
    void WriteFloat(const char* element, FCDParameterAnimatableFloat& value, const char* sid = nullptr);
    void WriteVector(const char* element, FCDParameterAnimatableVector3& value);

    FCDForceField* m_forceField;
};
