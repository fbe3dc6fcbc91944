#pragma once

#include <cstdint>
#include <vector>

#include "OxaCollada_export.h"

struct FASNameTable;

// How each of the 108 render states of a pass appears in a file, in the
// order of the state's value block: its element name, where its values
// stand and, for each field, the child record it comes from and the name
// list of an enumerated field.
struct OXACOLLADA_EXPORT FASRenderState {
    enum Form {
        // All fields in the "value" attribute of the state element (or of
        // whatever element comes first).
        VALUE,
        // One child element per field, each with a "value" attribute.
        CHILDREN,
        // An "index" attribute for the first field, the rest in "value".
        INDEXED
    };
    struct Field {
        const char* record;        // the child element, for CHILDREN
        const FASNameTable* names; // null for a number, boolean or text
    };

    const char* name;
    Form form;
    std::vector<Field> fields;

    // The state of the type; null above 107.
    static const FASRenderState* Get(uint32_t type);
    // The type of an element name (case matters); -1 for none.
    static int32_t TypeOf(const char* name);
};
