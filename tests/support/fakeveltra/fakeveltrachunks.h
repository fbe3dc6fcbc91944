#pragma once

// The chunks of the Veltra channel as the Veltra application sees them,
// written out here again so that a wrong layout on the bridge's side shows.
#include <cstdint>
#include <string>
#include <vector>

namespace fakeveltra {

// A node record the bridge wrote, as one JSON object: the object info, the
// counts, each chunk's size field against the bytes it took, and the first
// vertex; {"error": ...} when the record does not parse within `size`.
std::string describeRecord(const unsigned char* data, uint32_t size);
// A mesh as the Veltra application sends it: object info named `name`, a
// square of `size` at `offset` in the xy plane as two triangles, and one
// material "fake".
std::vector<unsigned char> meshChunks(const std::string& name, const double offset[3], double size);
// A scene request: the step, then the path.
std::vector<unsigned char> sceneRequest(int32_t step, const std::string& path);

} // namespace fakeveltra
