#include "dlmachinepool.h"

#include "svmmachine.h"

#include <tbb/enumerable_thread_specific.h>

#include <atomic>

namespace {

std::atomic<unsigned long long> nextId{1};

} // namespace

struct DlMachinePool::Kept {
    std::unique_ptr<SvmMachine> machine;
    bool busy = false;
};

struct DlMachinePool::PerThread {
    tbb::enumerable_thread_specific<Kept> kept; // its elements stay where they are
};

DlMachinePool::DlMachinePool(const SvmProgram& program)
    : m_program(program), m_perThread(std::make_unique<PerThread>()), m_id(nextId++)
{
}

DlMachinePool::~DlMachinePool() = default;

DlMachinePool::Lease::Lease(SvmMachine& kept, bool* busy) : m_machine(&kept), m_busy(busy) {}

DlMachinePool::Lease::Lease(std::unique_ptr<SvmMachine> own) : m_own(std::move(own)), m_machine(m_own.get()), m_busy(nullptr) {}

DlMachinePool::Lease::~Lease()
{
    if (m_busy)
        *m_busy = false;
}

DlMachinePool::Kept& DlMachinePool::kept()
{
    // A thread mostly shades with one shader after another of the same few: the last pool
    // it asked spares the look-up of the thread.
    thread_local unsigned long long lastId = 0;
    thread_local Kept* last = nullptr;
    if (lastId != m_id) {
        last = &m_perThread->kept.local();
        lastId = m_id;
    }
    return *last;
}

DlMachinePool::Lease DlMachinePool::take(const SvmServices& services)
{
    Kept& kept = this->kept();
    if (kept.busy)
        return Lease(std::make_unique<SvmMachine>(m_program, services));
    if (!kept.machine)
        kept.machine = std::make_unique<SvmMachine>(m_program, services);
    kept.machine->setServices(services);
    kept.busy = true;
    return Lease(*kept.machine, &kept.busy);
}
