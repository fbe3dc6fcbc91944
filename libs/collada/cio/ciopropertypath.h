#pragma once

#include <string>

class ICioDocument;
class ICioProperty;
class ICioPropertyHolder;

// A property's path, "<holder id>/properties/<name>", by which masters and
// link controllers name other properties in a file.
class CioPropertyPath {
public:
    // Empty without a holder.
    static std::string Make(ICioPropertyHolder* holder, const std::string& name);
    // The property the path names: the holder id before the first "/" (one
    // leading "#" dropped) found as a node, else as a material; the name after
    // the last "/". Null when the document, holder or property is missing.
    static ICioProperty* Find(ICioDocument* document, const std::string& path);
};
