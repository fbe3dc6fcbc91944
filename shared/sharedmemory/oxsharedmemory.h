#pragma once

#include <QByteArray>

#include <memory>

#include "oxsharedmemorypolicy.h"

// A named shared-memory block that a bridge shares with a companion program:
// the data mapping, an 8-byte "-ref" companion holding the attach count of all
// processes and the data size (little-endian), and a "-lock" semaphore that
// lets one holder in at a time. Operations report failure by their result and
// leave the reason in lastError().
class OxSharedMemory {
public:
    explicit OxSharedMemory(const QByteArray& key, const OxSharedMemoryPolicy& policy = OxSharedMemoryPolicy::modellerBridge());
    // Closes this object's handles; a block another process still holds stays
    // alive for it.
    ~OxSharedMemory();

    void setKey(const QByteArray& key);
    QByteArray key() const;
    // "oxsharedmemory-" and the key's bytes as lower-case hexadecimal digits.
    QByteArray name() const;
    QByteArray lockName() const;
    QByteArray referenceName() const;

    bool exists() const;
    bool isAttached() const;
    void* data() const;
    // The data size as last created or attached, never more than the view.
    int size() const;
    int lastError() const;

    // How long attach() and detach() wait for the lock, in milliseconds; a
    // negative bound (the default) waits without limit.
    void setAttachLockBound(int milliseconds);

    bool create(int size);
    // mode 1 maps read-write, any other value read-only.
    bool attach(int mode);
    bool detach();
    bool lock();
    // Waits at most `timeout` in the policy's unit.
    bool tryLock(int timeout);
    void unlock();
    bool close();

    OxSharedMemory(const OxSharedMemory&) = delete;
    OxSharedMemory& operator=(const OxSharedMemory&) = delete;

private:
    bool lockWaiting(int milliseconds);
    bool detachWaiting(int milliseconds);
    bool fail(int reason);

    struct Private;
    std::unique_ptr<Private> d;
};
