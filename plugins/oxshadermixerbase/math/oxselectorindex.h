#pragma once

class OxEnumProperty;
class QString;

namespace OxSelectorIndex {

// The selector's value when it names one of the `count` choices a brick
// knows; otherwise, as after a damaged scene file, the first choice, logged
// under `brickName`. Code is emitted from the brick's own table by this index
// so that it stays valid whatever the file held.
int checked(const OxEnumProperty* selector, int count, const QString& brickName);

} // namespace OxSelectorIndex
