#pragma once

// The toon bricks keep no members, yet write an empty member section of
// their own after the brick's data, and read past whatever such a section holds.
namespace OxToonSection {

constexpr short kId = 48;

} // namespace OxToonSection
