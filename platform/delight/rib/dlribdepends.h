#pragma once

#include <string>
#include <vector>

// Finds the files a RIB file depends on: archives it reads, shaders found on
// its shader search path and texture, shadow and other files named by its
// string parameters. The ribdepends tool is a thin main over run().
class DlRibDepends {
public:
    // Dependencies in first-reference order; false with a reason when the RIB
    // cannot be read. `missing` receives what the RIB names but was not found,
    // one message each ("texture \"grid.tex\" not found"): archives, shaders
    // the renderer does not build in, and texture-like file names.
    static bool collect(const std::string& ribFile, std::vector<std::string>* files, std::vector<std::string>* missing,
                        std::string* error);
    // ribdepends [-noinit] [-package <dir>] <rib>: prints the files, one a line,
    // and with -package copies them into <dir>; what is missing goes to stderr,
    // one line each, without changing the exit status. Returns the exit status.
    static int run(int argc, char** argv);
};
