#pragma once

#include "icio.h"

#include <QString>

class OxElement;
class OxSettings;

// Recreates an element of the class a document's custom settings name
// ("NuvoraClassName") with its attributes ("OXAClassAttributes"), as the
// exporter recorded them.
class OxColladaClassAttributeReader {
public:
    // A new element (the caller owns it) of the named class when the class is
    // registered and inherits `requiredClass`; null otherwise. The file only
    // chooses among the classes the caller accepts: nothing of another class
    // is constructed.
    static OxElement* createClassFromExtras(ICioCustomSettings* settings, const char* requiredClass);
    // Copies the entries of `source` into `target`, nested groups to any depth, typed as in the file.
    static void readClassAttributes(ICioCustomSettings* source, OxSettings* target);
};
