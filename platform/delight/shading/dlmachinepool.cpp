#include "dlmachinepool.h"

#include "svmmachine.h"

#include <tbb/enumerable_thread_specific.h>

struct DlMachinePool::PerThread {
    struct Kept {
        std::shared_ptr<SvmMachine> machine;
        bool busy = false;
    };
    tbb::enumerable_thread_specific<Kept> kept;
};

DlMachinePool::DlMachinePool(const SvmProgram& program) : m_program(program), m_perThread(std::make_unique<PerThread>()) {}

DlMachinePool::~DlMachinePool() = default;

DlMachinePool::Lease::~Lease()
{
    if (m_busy)
        *m_busy = false;
}

DlMachinePool::Lease DlMachinePool::take(const SvmServices& services)
{
    PerThread::Kept& kept = m_perThread->kept.local();
    if (kept.busy)
        return Lease(std::make_shared<SvmMachine>(m_program, services), nullptr);
    if (!kept.machine)
        kept.machine = std::make_shared<SvmMachine>(m_program, services);
    kept.machine->setServices(services);
    kept.busy = true;
    return Lease(kept.machine, &kept.busy);
}
