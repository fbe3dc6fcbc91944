#pragma once

#include "OxaCollada_export.h"
#include "faswentity.h"

// Writes an entity as its element with only what every entity has: id,
// name, asset, note and extra. Kinds without a writer of their own use it.
class OXACOLLADA_EXPORT FASWPlainEntity : public FASWEntity {
public:
    FASWPlainEntity(FASExportDocument& exportDocument, FCDEntity* entity, const char* element)
        : FASWEntity(exportDocument, entity), m_element(element)
    {
    }

    void Write() override
    {
        OpenElement(m_element);
        WriteEntityStart();
        WriteEntityEnd();
        CloseElement();
    }

private:
    const char* m_element;
};
