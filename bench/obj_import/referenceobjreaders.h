#pragma once

#include <cstddef>

// The reference OBJ readers, built only when their sources are found: each
// reads the file and returns its face count (0 on failure).
std::size_t readWithRapidobj(const char* file);
std::size_t readWithFastObj(const char* file);
