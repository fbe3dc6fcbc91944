/*
 * Turns the numbers stored for types, property classes, block kinds and root kinds into text,
 * through tables indexed by the number itself. The order of each table must therefore follow its
 * enum. The three lookup functions check the range first, while the two exported tables leave that
 * to their users.
 */
#include "tshaderkeys.h"

namespace {

const char* const rslTypeNames[RslType::Count] = {"unknown", "float",    "color",   "normal", "point",   "vector",
                                                  "string",  "variable", "variant", "matrix", "texture", "environment"};

const char* const propertyClassNames[PropertyClass::Count] = {"<None>",           "OxFloatProperty", "OxColorProperty",
                                                              "OxBoolProperty",   "OxEnumProperty",  "OxImageProperty",
                                                              "OxStringProperty", "OxIntProperty",   "OxFileProperty"};

const char* const blockKindNames[] = {"none",  "root",     "function", "procedure", "unop",
                                      "binop", "variable", "macro",    "block",     "rendertime"};

} // namespace

// Texture and environment are declared as strings; unknown, variable and variant give "?".
const char* const rslDeclarationTypeNames[RslType::Count] = {"?",      "float", "color", "normal", "point",  "vector",
                                                             "string", "?",     "?",     "matrix", "string", "string"};

const char* const rootKindKeywords[RootKind::Count] = {"",       "surface", "light",        "displacement", "volume", "volume",
                                                       "volume", "volume",  "displacement", "surface",      "imager"};

const char* rslTypeName(qint32 type)
{
    return type >= 1 && type < RslType::Count ? rslTypeNames[type] : rslTypeNames[0];
}

const char* propertyClassName(qint32 propertyClass)
{
    return propertyClass >= 1 && propertyClass < PropertyClass::Count ? propertyClassNames[propertyClass] : propertyClassNames[0];
}

const char* blockKindName(qint32 kind)
{
    // The count is taken from the table because its enum has no Count: kind 9 gives "rendertime",
    // while 10 and -1 give "unknown".
    const qint32 count = qint32(sizeof(blockKindNames) / sizeof(blockKindNames[0]));
    return kind >= 0 && kind < count ? blockKindNames[kind] : "unknown";
}
