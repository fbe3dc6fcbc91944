#pragma once

#include <string>

class FCDPhysicsModel;
class FCDPhysicsModelInstance;

// Lookups of the references inside a physics model, settled once the whole
// file was read.
namespace FASPhysicsReference {
// The id or sid a reference names: its text without one leading "#".
std::string IdOf(const std::string& reference);
// The physics model a model instance instantiates; null when its entity is
// missing or of another kind.
FCDPhysicsModel* ModelOf(FCDPhysicsModelInstance* instance);
} // namespace FASPhysicsReference
