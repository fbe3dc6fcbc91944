#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "oxwinsvc_export.h"

class OxNamedHolder;

// A named, memory-backed file mapping that several processes open by name, as
// the platform's page-file mappings are: it lives while some process holds a
// handle or a view of it. Names are plain ("oxsharedmemory-…"), the objects
// readable and writable by their owner only; one under the name that another
// user owns, or that others may read or write, is refused (AccessDenied, with
// a warning naming it). Failures leave their reason in OxWinsvcError::last().
class OXWINSVC_EXPORT OxNamedMapping {
public:
    enum Access { ReadOnly, ReadWrite };

    // Creates the mapping with `size` bytes, or opens the one that exists under
    // that name, which counts as success (alreadyExisted() then tells, and the
    // last error is AlreadyExists, as the platform reports it); an existing
    // mapping keeps its size. Null on failure.
    static std::unique_ptr<OxNamedMapping> create(const std::string& name, std::int64_t size);
    // Opens an existing mapping; null (FileNotFound) when there is none.
    static std::unique_ptr<OxNamedMapping> open(const std::string& name, Access access);
    ~OxNamedMapping();

    bool alreadyExisted() const { return existed; }
    // The object's size as the system has it, which a view never exceeds.
    std::int64_t realSize() const;

    // Maps the whole object; the view stays valid after the handle closes,
    // until it is unmapped. Null on failure.
    void* mapView(Access access);
    // Unmaps a view that mapView gave; false for an address that is no view.
    static bool unmapView(void* view);
    // The length of a view that mapView gave (0 for any other address).
    static std::int64_t viewSize(const void* view);

    // The entry of a named object under /dev/shm.
    static std::string entryOf(const std::string& name);

    OxNamedMapping(const OxNamedMapping&) = delete;
    OxNamedMapping& operator=(const OxNamedMapping&) = delete;

private:
    OxNamedMapping(int fd, Access access, bool existed, std::unique_ptr<OxNamedHolder> holder);
    static std::unique_ptr<OxNamedMapping> openFd(const std::string& name, int flags, bool existed);
    // A new mapping of `size` bytes under `name`; null with the errno in
    // `failure` (EEXIST: the name is taken).
    static std::unique_ptr<OxNamedMapping> publish(const std::string& name, std::int64_t size, int& failure);

    int fd;
    Access access;
    bool existed;
    std::unique_ptr<OxNamedHolder> holder;
};
