#pragma once

#include <memory>

class SvmMachine;
class SvmServices;
struct SvmProgram;

// Shading machines for one compiled shader: one kept per thread from run to run, so that
// a run allocates nothing. A run that starts while its thread's machine is busy (a traced
// ray shading another point with the same shader) gets a machine of its own.
class DlMachinePool {
public:
    explicit DlMachinePool(const SvmProgram& program);
    ~DlMachinePool();
    DlMachinePool(const DlMachinePool&) = delete;
    DlMachinePool& operator=(const DlMachinePool&) = delete;

    // A machine for one run; it goes back to the pool when the lease ends.
    class Lease {
    public:
        // A kept machine, with its busy flag; the pool keeps it alive.
        Lease(SvmMachine& kept, bool* busy);
        // A machine of the run's own.
        explicit Lease(std::unique_ptr<SvmMachine> own);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        SvmMachine& operator*() const { return *m_machine; }
        SvmMachine* operator->() const { return m_machine; }

    private:
        std::unique_ptr<SvmMachine> m_own;
        SvmMachine* m_machine;
        bool* m_busy; // the kept machine's flag; null for a machine of the run's own
    };

    // A machine that serves the run with these services.
    Lease take(const SvmServices& services);

private:
    struct PerThread;
    struct Kept;
    // This thread's kept machine, through a one-entry cache in front of the table of threads.
    Kept& kept();
    const SvmProgram& m_program;
    std::unique_ptr<PerThread> m_perThread;
    unsigned long long m_id; // unique over the process's pools, so that a cache entry never outlives its pool
};
