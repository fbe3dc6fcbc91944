#pragma once

// The named objects of one block as the modeller sees them, written out here
// again so that a wrong layout on the bridge's side shows.
#include <cstdint>
#include <memory>
#include <string>

#include "oxnamedmapping.h"
#include "oxnamedsemaphore.h"

namespace fakemodeller {
inline uint32_t word(const unsigned char* at)
{
    return at[0] | at[1] << 8 | at[2] << 16 | uint32_t(at[3]) << 24;
}
inline void setWord(unsigned char* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = (value >> (8 * i)) & 0xff;
}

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
    // Creates the block (the "-ref" saying `said` bytes, both slots empty)
    // or opens it read-write, counting this view: "created", "opened",
    // "missing" or "failed".
    std::string make(bool create, int size, uint32_t said)
    {
        data = create ? OxNamedMapping::create(name(), size) : OxNamedMapping::open(name(), OxNamedMapping::ReadWrite);
        reference = create ? OxNamedMapping::create(name() + "-ref", 8)
                           : OxNamedMapping::open(name() + "-ref", OxNamedMapping::ReadWrite);
        if (!data || !reference)
            return "missing";
        bytes = static_cast<unsigned char*>(data->mapView(OxNamedMapping::ReadWrite));
        ref = static_cast<unsigned char*>(reference->mapView(OxNamedMapping::ReadWrite));
        if (!bytes || !ref)
            return "failed";
        if (create) {
            setWord(ref, 1);
            setWord(ref + 4, said);
            if (size >= 16)
                bytes[0] = bytes[8] = 1;
        } else {
            setWord(ref, word(ref) + 1);
        }
        return create ? "created" : "opened";
    }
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

} // namespace fakemodeller
