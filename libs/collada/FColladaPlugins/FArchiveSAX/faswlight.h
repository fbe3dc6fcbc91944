#pragma once

#include "OxaCollada_export.h"
#include "faswentity.h"
#include "fcdparameteranimatablet.h"

class FCDETechnique;
class FCDLight;

// Writes a light: its type element with the colour and the values the type
// has elements for; the other values go into the light's extra as
// temporary nodes of the kit's technique, which the export document removes
// again when the export ends.
class OXACOLLADA_EXPORT FASWLight : public FASWEntity {
public:
    FASWLight(FASExportDocument& exportDocument, FCDLight* light);

    void Write() override;

private:
    // The value as an element of the type element, or as a temporary node.
    void WriteValue(const char* name, FCDParameterAnimatableFloat& value, bool asElement, FCDETechnique* technique);
    void AddTemporaryNode(const char* name, FCDParameterAnimatableFloat& value, FCDETechnique* technique);

    FCDLight* m_light;
};
