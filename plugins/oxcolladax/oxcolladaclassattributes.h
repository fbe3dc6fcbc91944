#pragma once

#include "icio.h"

class OxElement;
class OxSettings;

// The extras that carry an element's class and attributes for the import:
// "NuvoraClassName" and, when the element reports attributes in the mode
// "ColladaExport", a copy of them in the group "OXAClassAttributes".
class OxColladaClassAttributes {
public:
    static void writeClassAttributes(OxElement* element, ICioPropertyHolder* holder);
    // Copies every string, int, bool, float and nested value of `settings`
    // into `group` under the same keys; other kinds are left out.
    static void copySettings(const OxSettings& settings, ICioCustomSettings* group);
};
