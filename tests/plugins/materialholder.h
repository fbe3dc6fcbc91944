#pragma once

class OxMaterial;
class OxNode;

namespace oxtest {

// A node named "holder" whose object, also "holder", has one shape holding
// `material`; not yet in a scene.
OxNode* materialHolder(OxMaterial* material);

} // namespace oxtest
