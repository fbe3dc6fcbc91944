#pragma once

#include <string>
#include <vector>

// Finds the files a RIB file depends on: archives it reads, shaders found on
// its shader search path and texture, shadow and other files named by its
// string parameters. The ribdepends tool is a thin main over run().
class DlRibDepends {
public:
    // Dependencies in first-reference order; false with a reason when the RIB cannot be read.
    static bool collect(const std::string& ribFile, std::vector<std::string>* files, std::string* error);
    // ribdepends [-noinit] [-package <dir>] <rib>: prints the files, one a line,
    // and with -package copies them into <dir>. Returns the exit status.
    static int run(int argc, char** argv);
};
