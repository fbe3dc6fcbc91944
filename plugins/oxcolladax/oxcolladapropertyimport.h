#pragma once

#include "icio.h"
#include "oxcolladapart.h"

#include <QString>

class OxElement;
class OxNode;
class OxProperty;
struct OxColladaImportData;

// Gives an imported node, bone, deformer or material the properties of its
// document object: each is matched with a property the element has, made a
// morph of the node's object, kept as a deformer link for later, or created
// anew; then registered and filled with its values and keys.
class OxColladaPropertyImport : public OxColladaPart<OxColladaImportData> {
public:
    using OxColladaPart::OxColladaPart;

    // `rigNode`: the node has a poser rig, whose object's geometry control is
    // filled by the node set-up. `zoneScale`: a property named "scale" holds a length.
    void importProperties(OxElement* element, ICioPropertyHolder* holder, bool rigNode, bool zoneScale);
    // The element's property of the document property's name and of the
    // class its type asks for; a node's carried properties (morph and
    // deformer channels, joint bends) count as its own.
    OxProperty* findMatchingProperty(OxElement* element, ICioProperty* property, bool rigNode);
    // A new property of the class the type asks for; null for an enumeration
    // or an unknown type.
    static OxProperty* createProperty(ICioProperty* property, const QString& name);

private:
    // A new morph on the node's object for a morph property, or a pending
    // deformer link for a property a deformer node drives. Returns the
    // morph's value channel; sets `linked` for a deformer link.
    OxProperty* importSourcedProperty(OxNode* node, ICioProperty* property, bool beforeBend, int& morphPosition, bool& linked);
};
