#pragma once

#include <string>

class FCDAnimationCurve;
class FCDocument;

// Reads the document from the text as from a file "in.dae".
bool ImportText(FCDocument& document, const std::string& text);

// A COLLADA text of one library of that tag around `content`, and `after`
// following the library.
std::string LibraryText(const std::string& library, const std::string& content, const std::string& after = "");

// Reads a document from the text with one animation channel of one curve
// (two keys) targeting the given target, as if an animation of the file
// held it; returns the curve.
FCDAnimationCurve* ImportWithAnimation(FCDocument& document, const std::string& text, const std::string& target);
