#pragma once

#include <cstdint>

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "fuerror.h"

class FCDENode;
class FCDEntity;

// Reads what every library entity has: id, name, asset, extra and the note
// kept in the extra. Entity handlers of each kind fall back on it for
// children they do not know.
class OXACOLLADA_EXPORT FASEntity : public FASDocObject {
public:
    FASEntity(FASImportDocument& importDocument, FCDEntity* entity) : FASDocObject(importDocument), m_entity(entity) {}

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

    // Releases a node of an extra technique whose value was taken, and the
    // technique with it when nothing else is left in it.
    static void ReleaseTakenNode(FCDENode* node);

protected:
    FCDEntity* GetEntity() const { return m_entity; }
    // Reports the code as an error when the element is not of the entity's
    // kind; the element is read as the entity all the same.
    void CheckElementName(const char* name, const char* expected, uint32_t code) const;
    // Reads the element as the entity when it is the expected one. Any other
    // is reported with the code at the level and nothing of it is read; its
    // empty id entry lets its end pop what was pushed. False for another element.
    bool BeginExpectedElement(const char* name, const char** attributes, const char* expected, FUError::Level level,
                              uint32_t code);

private:
    void TakeNote();

    FCDEntity* m_entity;
};
