// A stand-in for the modeller on the other side of the bridge, for tests. It
// knows only the platform's named objects and the channel's names and
// layouts, written out here again, so that a wrong layout on our side shows.
// It reads one command a line on standard input and answers one line:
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

namespace {
struct Block {
    std::string key = "TESSARO_BRIDGE_STATIC_MAP";
    std::unique_ptr<OxNamedMapping> data, reference;
    std::unique_ptr<OxNamedSemaphore> lock;
    unsigned char* bytes = nullptr;
    unsigned char* ref = nullptr;
    bool held = false;

    std::string name() const
    {
        static const char digits[] = "0123456789abcdef";
        std::string name = "oxsharedmemory-";
        for (unsigned char byte : key) {
            name += digits[byte >> 4];
            name += digits[byte & 15];
        }
        return name;
    }
    bool semaphore()
    {
        if (!lock)
            lock = OxNamedSemaphore::create(name() + "-lock", 1, 1);
        return lock != nullptr;
    }
    bool guard() { return semaphore() && lock->wait(1000) == OxNamedSemaphore::Signalled; }
    void unguard() { lock->release(); }
    void close()
    {
        for (unsigned char** view : {&bytes, &ref})
            if (*view)
                OxNamedMapping::unmapView(*view);
        bytes = ref = nullptr;
        data.reset();
        reference.reset();
        if (held)
            lock->release();
        held = false;
        lock.reset();
    }
};

uint32_t word(const unsigned char* at)
{
    return at[0] | at[1] << 8 | at[2] << 16 | uint32_t(at[3]) << 24;
}
void setWord(unsigned char* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = (value >> (8 * i)) & 0xff;
}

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
        const bool create = command == "create";
        block.data =
            create ? OxNamedMapping::create(block.name(), size) : OxNamedMapping::open(block.name(), OxNamedMapping::ReadWrite);
        block.reference = create ? OxNamedMapping::create(block.name() + "-ref", 8)
                                 : OxNamedMapping::open(block.name() + "-ref", OxNamedMapping::ReadWrite);
        if (!block.data || !block.reference)
            return "missing";
        block.bytes = static_cast<unsigned char*>(block.data->mapView(OxNamedMapping::ReadWrite));
        block.ref = static_cast<unsigned char*>(block.reference->mapView(OxNamedMapping::ReadWrite));
        if (!block.bytes || !block.ref)
            return "failed";
        if (create) {
            setWord(block.ref, 1);
            setWord(block.ref + 4, said);
            if (size >= 16)
                block.bytes[0] = block.bytes[8] = 1;
        } else {
            setWord(block.ref, word(block.ref) + 1);
        }
        return create ? "created" : "opened";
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

int main()
{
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
