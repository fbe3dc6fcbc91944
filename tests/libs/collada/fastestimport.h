#pragma once

#include <string>

class FCDAnimationCurve;
class FCDocument;

// Reads a document from the text with one animation channel of one curve
// (two keys) targeting the given target, as if an animation of the file
// held it; returns the curve.
FCDAnimationCurve* ImportWithAnimation(FCDocument& document, const std::string& text, const std::string& target);
