#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

namespace OxNamedMarkers {

// A named marker of a code template ("%ray", "%strength" ...) and its text.
using Marker = std::pair<const char*, QString>;

// `text` with each marker replaced, in the given order, at every occurrence
// and case-sensitively; a later marker may sit inside an earlier one's text.
QString fill(QString text, std::initializer_list<Marker> markers);

} // namespace OxNamedMarkers
