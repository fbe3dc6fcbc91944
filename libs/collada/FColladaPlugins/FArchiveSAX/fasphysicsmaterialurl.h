#pragma once

#include <cstdint>
#include <string>

class FCDPhysicsMaterialBinding;
class FCDocument;

// Binds the physics material an instance_physics_material names by URL, once
// the whole file was read; a URL naming no material is reported.
namespace FASPhysicsMaterialUrl {
void Bind(const FCDocument& document, const std::string& url, FCDPhysicsMaterialBinding& binding, uint32_t line);
}
