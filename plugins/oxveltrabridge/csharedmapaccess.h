#pragma once

class OxSharedMemory;
class OxVeltraBridge;

// One use of a shared map under its lock: attached and locked when made
// (one re-attach when the lock does not come), unlocked and detached at its
// end, and, when asked, then announced closed to the Veltra application and
// closed. A map that exists but cannot be had is reported through the
// bridge's shared-memory error.
class CSharedMapAccess {
public:
    CSharedMapAccess(OxVeltraBridge& bridge, OxSharedMemory& map, int attachMode, bool closeAtEnd);
    ~CSharedMapAccess();
    CSharedMapAccess(const CSharedMapAccess&) = delete;
    CSharedMapAccess& operator=(const CSharedMapAccess&) = delete;

    bool isUsable() const;

private:
    OxVeltraBridge& m_bridge;
    OxSharedMemory& m_map;
    bool m_closeAtEnd;
    bool m_attached = false;
    bool m_locked = false;
};
