/*
 * Keeps one map per thread in TBB storage, so find() touches only the calling thread's entries and
 * needs no lock.
 */
#include "dlthreadtable.h"

#include <tbb/enumerable_thread_specific.h>

#include <unordered_map>

struct DlThreadTable::PerThread {
    tbb::enumerable_thread_specific<std::unordered_map<std::string, std::shared_ptr<const void>>> tables;
};

DlThreadTable::DlThreadTable() : m_perThread(std::make_unique<PerThread>()) {}

DlThreadTable::~DlThreadTable() = default;

const void* DlThreadTable::find(const std::string& name, const Fetch& fetch) const
{
    auto& mine = m_perThread->tables.local();
    auto it = mine.find(name);
    // A null result is stored too, so a failed fetch is not repeated on this thread.
    if (it == mine.end())
        it = mine.emplace(name, fetch()).first;
    return it->second.get();
}
