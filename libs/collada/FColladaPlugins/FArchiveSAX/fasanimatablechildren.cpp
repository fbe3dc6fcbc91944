/*
 * Matches a child element against the subclass's Fields() and pushes a reader for the value it
 * names; ChildElement ignores the outcome, so unlisted names are accepted.
 */
#include "fasanimatablechildren.h"

#include <cstring>

#include "fasprimitiveanimatable.h"

bool FASAnimatableChildren::ChildElement(const char* name, const char**)
{
    PushField(name);
    return true;
}

bool FASAnimatableChildren::PushField(const char* name)
{
    for (const Field& field : Fields()) {
        if (std::strcmp(field.name, name) != 0)
            continue;
        FASImportDocument& document = GetImportDocument();
        // Each Field constructor sets exactly one of the three pointers, so the last branch can
        // rely on colorValue.
        if (field.floatValue != nullptr)
            PushChild(new FASPrimitiveAnimatable<float, 0>(document, *field.floatValue));
        else if (field.vectorValue != nullptr)
            PushChild(new FASPrimitiveAnimatable<FMVector3, 0>(document, *field.vectorValue));
        else
            PushChild(new FASPrimitiveAnimatable<FMVector4, 1>(document, *field.colorValue));
        return true;
    }
    return false;
}
