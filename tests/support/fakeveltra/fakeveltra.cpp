// A stand-in for the Veltra application on the other side of the bridge, for
// tests. It knows only the platform's named objects and the channel's names
// and layouts, written out here again, so that a wrong layout on our side
// shows. "-oxl" (the bridge's launch) records its arguments and working
// folder in "launched.jsonl" and plays the launched application; "-invite"
// makes the message map and leaves eVeltraBridge waiting (fakeveltrapeer.h).
#include <fstream>
#include <string>

#include <unistd.h>

#include "fakeveltrapeer.h"

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "-oxl") {
        char folder[4096] = {};
        const bool known = ::getcwd(folder, sizeof folder) != nullptr;
        std::string json = "{\"arguments\":[";
        for (int a = 1; a < argc; ++a)
            json += std::string(a > 1 ? "," : "") + "\"" + argv[a] + "\"";
        json += std::string("],\"folder\":\"") + (known ? folder : "") + "\"}";
        std::ofstream("launched.jsonl", std::ios::app) << json << std::endl;
    }
    if (mode != "-oxl" && mode != "-invite")
        return 2;
    return runFakeVeltraPeer(mode == "-invite");
}
