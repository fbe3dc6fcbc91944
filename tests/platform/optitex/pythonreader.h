#pragma once

#include <string>

// Runs one of the Python readers beside these tests on a file and returns
// what it printed; empty when it failed.
std::string runPythonReader(const std::string& script, const std::string& file);

// A path for a test artefact in the build folder.
std::string testOutputPath(const std::string& name);
