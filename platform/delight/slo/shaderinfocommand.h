#pragma once

#include <ostream>
#include <string>
#include <vector>

// The shaderinfo command line: shaderinfo <compiled shader>; prints the shader's report.
class ShaderinfoCommand {
public:
    // Returns the exit status: 0 printed, 1 unreadable shader, 2 bad command line.
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
