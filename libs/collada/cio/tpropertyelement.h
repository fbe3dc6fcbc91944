#pragma once

class FCDENode;
class TProperty;

// The "property" element of a node's or material's extra: attributes and
// children in a fixed order, values by type, and the animation keys as
// curves of the document's animation library bound to the value's
// "value_comp" elements.
class TPropertyElement {
public:
    // Adds the property's element below `parent` (its holder's "properties").
    static unsigned long Write(TProperty* property, FCDENode* parent);
    // Fills the property from its element; references stay ids until Resolve.
    static unsigned long Read(TProperty* property, FCDENode* element);

    // "Float" ... "File" for types 0 to 10, "Unknown" otherwise.
    static const char* TypeName(int type);
};
