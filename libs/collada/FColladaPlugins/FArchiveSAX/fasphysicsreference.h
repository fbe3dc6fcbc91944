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
// True when the model is the other one or is made of it at any depth; models
// read from a file may instantiate each other in a ring, which ends the walk.
bool IsMadeOf(FCDPhysicsModel* model, const FCDPhysicsModel* part);
} // namespace FASPhysicsReference
