/*
 * Takes a map by attaching first and locking second, and gives it back in reverse order.
 */
#include "csharedmapaccess.h"

#include "oxsharedmemory.h"
#include "oxveltrabridge.h"

CSharedMapAccess::CSharedMapAccess(OxVeltraBridge& bridge, OxSharedMemory& map, int attachMode, bool closeAtEnd)
    : m_bridge(bridge), m_map(map), m_closeAtEnd(closeAtEnd)
{
    // A map that does not exist is not reported; isUsable simply stays false.
    if (!map.exists())
        return;
    m_attached = map.attach(attachMode);
    if (m_attached) {
        m_locked = map.tryLock(bridge.waits().mapLockSeconds);
        if (!m_locked) {
            map.detach();
            // The second try attaches with mode 1, whatever mode was asked for.
            m_attached = map.attach(1);
            m_locked = m_attached && map.tryLock(bridge.waits().mapLockSeconds);
        }
    }
    if (!m_attached || !m_locked)
        bridge.showSharedMemoryError();
}

CSharedMapAccess::~CSharedMapAccess()
{
    if (m_locked)
        m_map.unlock();
    if (m_attached)
        m_map.detach();
    // This runs even when the map was never attached or locked.
    if (m_closeAtEnd) {
        m_bridge.postMessage(OxVeltraBridge::eCloseMap, 0, true);
        m_map.close();
    }
}

bool CSharedMapAccess::isUsable() const
{
    return m_attached && m_locked && m_map.isAttached();
}
