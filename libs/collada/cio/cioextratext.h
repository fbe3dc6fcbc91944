#pragma once

#include <string>

#include "OxaCollada_export.h"

class FCDENode;

// The text forms of the program's own extra data, shared by every reader and
// writer of it: booleans "true"/"false", true when read only for "true" or
// "yes" in any case; doubles at 17 significant digits; numbers read by stream
// extraction, empty or unreadable text as 0; missing texts as empty.
class OXACOLLADA_EXPORT CioExtraText {
public:
    static const char* FromBool(bool value);
    static std::string FromDouble(double value);
    static std::string FromInt(int value);

    static bool ToBool(const std::string& text);
    static double ToDouble(const std::string& text);
    // False, and *value untouched, when the text holds no number.
    static bool TryDouble(const std::string& text, double* value);
    // The number read, clamped to the int range (NaN gives 0) and truncated
    // toward zero, so a huge value never overflows.
    static int ToInt(const std::string& text);
    static int ClampToInt(double value);

    // Attributes of an extra node; a missing attribute reads as empty text.
    static std::string Attribute(const FCDENode* node, const char* name);
    static bool BoolAttribute(const FCDENode* node, const char* name);
    static double DoubleAttribute(const FCDENode* node, const char* name);
    // A node with its name and value as its text, added below the parent.
    static FCDENode* AddValueChild(FCDENode* parent, const char* name, double value);
    // The text without one leading "#".
    static std::string WithoutHash(const std::string& text);
    // Same texts in any case.
    static bool SameIgnoringCase(const std::string& a, const char* b);
};
