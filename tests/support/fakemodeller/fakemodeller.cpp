// A stand-in for the modeller on the other side of the bridge, for tests. It
// knows only the platform's named objects and the channel's names and
// layouts, written out here again, so that a wrong layout on our side shows.
// Started with "-oxl" it plays the launched modeller (fakemodellerpeer.h);
// otherwise it reads one command a line on standard input and answers one line:
//   key TEXT            the block key to use (default TESSARO_BRIDGE_STATIC_MAP)
//   create SIZE [REF]   make the block (data and "-ref", which says REF bytes,
//                       SIZE unless given) with both slots empty
//   open                open and map the block read-write
//   post CODE PARAM     post a message to the bridge: posted | busy | locked
//   take                take the bridge's message: message CODE PARAM | empty | locked
//   hold MS             take "-lock", waiting at most MS: held | timeout
//   release             give "-lock" back: released | refused
//   ref                 the "-ref" block: ref COUNT SIZE
//   bytes N             the first N bytes of the data, in hexadecimal
//   close               drop every handle and view: closed
//   exit
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "oxnamedmapping.h"
#include "oxnamedsemaphore.h"

#include "fakemodellerblock.h"
#include "fakemodellerpeer.h"

namespace {
using namespace fakemodeller;

std::string run(Block& block, const std::string& command, std::istringstream& arguments)
{
    if (command == "key") {
        arguments >> block.key;
        return "ok";
    }
    if (command == "create" || command == "open") {
        int size = 16;
        arguments >> size;
        uint32_t said = 0;
        if (!(arguments >> said))
            said = uint32_t(size);
        return block.make(command == "create", size, said);
    }
    if (command == "post" || command == "take") {
        if (!block.bytes)
            return "missing";
        if (!block.guard())
            return "locked";
        std::string answer;
        if (command == "post") {
            unsigned code = 0, parameter = 0;
            arguments >> code >> parameter;
            answer = block.bytes[8] == 1 ? "posted" : "busy";
            if (block.bytes[8] == 1) {
                block.bytes[9] = static_cast<unsigned char>(code);
                setWord(block.bytes + 12, parameter);
                block.bytes[8] = 0;
            }
        } else if (block.bytes[0] == 0) {
            answer = "message " + std::to_string(block.bytes[1]) + " " + std::to_string(word(block.bytes + 4));
            block.bytes[0] = 1;
        } else {
            answer = "empty";
        }
        block.unguard();
        return answer;
    }
    if (command == "hold") {
        int milliseconds = 1000;
        arguments >> milliseconds;
        block.held = block.semaphore() && block.lock->wait(milliseconds) == OxNamedSemaphore::Signalled;
        return block.held ? "held" : "timeout";
    }
    if (command == "release") {
        const bool released = block.held && block.lock->release();
        block.held = false;
        return released ? "released" : "refused";
    }
    if (command == "ref")
        return block.ref ? "ref " + std::to_string(word(block.ref)) + " " + std::to_string(word(block.ref + 4)) : "missing";
    if (command == "bytes") {
        size_t count = 0;
        arguments >> count;
        if (!block.bytes || count > size_t(OxNamedMapping::viewSize(block.bytes)))
            return "missing";
        std::string hex;
        char digits[3];
        for (size_t i = 0; i < count; ++i) {
            std::snprintf(digits, sizeof digits, "%02x", block.bytes[i]);
            hex += digits;
        }
        return hex;
    }
    if (command == "close") {
        block.close();
        return "closed";
    }
    return "unknown";
}
} // namespace

int main(int argc, char** argv)
{
    // Launched by the bridge as its modeller.
    if (argc > 1 && std::string(argv[1]) == "-oxl")
        return runFakeModellerPeer();
    Block block;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream arguments(line);
        std::string command;
        arguments >> command;
        if (command == "exit")
            break;
        std::cout << run(block, command, arguments) << std::endl;
    }
    block.close();
    return 0;
}
