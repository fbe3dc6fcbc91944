#pragma once

#include <functional>
#include <memory>
#include <string>

// Things shared by all threads of a render (textures, shadow maps) by the names shaders
// use, with a table per thread in front: a thread fetches a name from the shared store
// once; its later lookups take no lock, bump no shared count and search nothing, so that
// threads shading per point do not queue for each other. A table holds one kind of thing.
class DlThreadTable {
public:
    DlThreadTable();
    ~DlThreadTable();
    DlThreadTable(const DlThreadTable&) = delete;
    DlThreadTable& operator=(const DlThreadTable&) = delete;

    // The thing of that name; fetch() gives the calling thread its share (null for none)
    // on the thread's first lookup of the name.
    template <typename T, typename Fetch> const T* get(const std::string& name, const Fetch& fetch) const
    {
        return static_cast<const T*>(find(name, [&]() -> std::shared_ptr<const void> { return fetch(); }));
    }

private:
    using Fetch = std::function<std::shared_ptr<const void>()>;
    const void* find(const std::string& name, const Fetch& fetch) const;

    struct PerThread;
    std::unique_ptr<PerThread> m_perThread;
};
