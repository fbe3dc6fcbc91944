/*
 * Starts a Python script through the shell and collects its standard output; the script and output
 * folders come from macros the build defines.
 */
#include "pythonreader.h"

#include <cstdio>

std::string runPythonReader(const std::string& script, const std::string& file)
{
    const std::string command = "/usr/bin/python3 " + std::string(OPTITEX_TEST_SOURCE) + "/" + script + " '" + file + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {};
    std::string output;
    char buffer[512];
    while (size_t read = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, read);
    // A script that fails part way also loses what it had already printed.
    return pclose(pipe) == 0 ? output : std::string();
}

std::string testOutputPath(const std::string& name)
{
    return std::string(OPTITEX_TEST_OUTPUT) + "/" + name;
}
