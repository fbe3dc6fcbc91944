#pragma once

// The mesh the fake modeller sends back: the node record the bridge sent,
// rewritten in the layout of a returned record, with the changes a test asks
// for through the environment:
//   FAKEMODELLER_RETURN   set: every block received is sent back
//   FAKEMODELLER_MOVE     "INDEX:DX,DY,DZ;FIRST-LAST:DX,DY,DZ;..." vertex moves
//                         in the bridge's units
//   FAKEMODELLER_RENAME   the shape's new name
//   FAKEMODELLER_DAMAGE   "count" (a vertex count past the end), "vertex" (a
//                         corner naming vertex V) or "tag" (the first face
//                         with an unknown tag and no corners)
#include <string>
#include <vector>

namespace fakemodeller {

bool returnRequested();
// The returned record made of the node record at `at`; false, with `why`
// set, when the node record cannot be parsed.
bool returnedRecord(const unsigned char* at, unsigned size, std::vector<unsigned char>& out, std::string& why);

} // namespace fakemodeller
