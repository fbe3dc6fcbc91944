#pragma once

#include <vector>

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "fcdparameteranimatablet.h"

// The base of handlers whose children are animatable leaf values, each
// named by its element: a subclass lists its fields, and a child of a
// listed name is read into its field (its "sid" registering the value for
// animation). Other children are skipped.
class OXACOLLADA_EXPORT FASAnimatableChildren : public FASDocObject {
public:
    struct Field {
        Field(const char* name, FCDParameterAnimatableFloat& value) : name(name), floatValue(&value) {}
        Field(const char* name, FCDParameterAnimatableVector3& value) : name(name), vectorValue(&value) {}
        Field(const char* name, FCDParameterAnimatableColor4& value) : name(name), colorValue(&value) {}

        const char* name;
        FCDParameterAnimatableFloat* floatValue = nullptr;
        FCDParameterAnimatableVector3* vectorValue = nullptr;
        FCDParameterAnimatableColor4* colorValue = nullptr;
    };

    bool ChildElement(const char* name, const char** attributes) override;

protected:
    explicit FASAnimatableChildren(FASImportDocument& importDocument) : FASDocObject(importDocument) {}

    virtual std::vector<Field> Fields() = 0;
    // Pushes the reader of the field of that name; false when none has it.
    bool PushField(const char* name);
};
