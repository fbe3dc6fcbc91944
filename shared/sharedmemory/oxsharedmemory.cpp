#include "oxsharedmemory.h"

#include <QtEndian>

#include <algorithm>

#include "oxnamedmapping.h"
#include "oxnamedsemaphore.h"
#include "oxwinsvcerror.h"

namespace {
constexpr int referenceSize = 8;
// How long going away waits for the lock to uncount its view: a peer that
// died holding it must not hang this process.
constexpr int destructorLockMs = 1000;

std::string text(const QByteArray& bytes)
{
    return bytes.toStdString();
}

quint32 readWord(const void* reference, int offset)
{
    return qFromLittleEndian<quint32>(static_cast<const uchar*>(reference) + offset);
}

void writeWord(void* reference, int offset, quint32 value)
{
    qToLittleEndian<quint32>(value, static_cast<uchar*>(reference) + offset);
}
} // namespace

struct OxSharedMemory::Private {
    std::unique_ptr<OxNamedMapping> dataMapping;
    std::unique_ptr<OxNamedSemaphore> lock;
    void* data = nullptr;
    int lastError;
    QByteArray key;
    QByteArray name;
    QByteArray lockName;
    int lockDepth = 0;
    std::unique_ptr<OxNamedMapping> referenceMapping;
    QByteArray referenceName;
    void* reference = nullptr;
    int size = 0;
    int attachLockBound = OxNamedSemaphore::Infinite;
    OxSharedMemoryPolicy policy;

    explicit Private(const OxSharedMemoryPolicy& policy) : lastError(policy.initialError), policy(policy) {}

    void closeMappings()
    {
        dataMapping.reset();
        referenceMapping.reset();
        data = nullptr;
        reference = nullptr;
    }
};

OxSharedMemory::OxSharedMemory(const QByteArray& key, const OxSharedMemoryPolicy& policy) : d(std::make_unique<Private>(policy))
{
    setKey(key);
}

OxSharedMemory::~OxSharedMemory()
{
    // Each process holds the block by its own handles, so closing ours never
    // takes the block from a process that still uses it.
    if (d->data && d->reference)
        detachWaiting(destructorLockMs);
    close();
}

void OxSharedMemory::setKey(const QByteArray& key)
{
    d->key = key;
    d->name = "oxsharedmemory-" + key.toHex();
    d->lockName = d->name + "-lock";
    d->referenceName = d->name + "-ref";
    // Views stay mapped until they are detached; only the handles go.
    d->closeMappings();
    d->lock.reset();
}

QByteArray OxSharedMemory::key() const
{
    return d->key;
}
QByteArray OxSharedMemory::name() const
{
    return d->name;
}
QByteArray OxSharedMemory::lockName() const
{
    return d->lockName;
}
QByteArray OxSharedMemory::referenceName() const
{
    return d->referenceName;
}

bool OxSharedMemory::exists() const
{
    return OxNamedMapping::open(text(d->name), OxNamedMapping::ReadOnly) != nullptr;
}

bool OxSharedMemory::isAttached() const
{
    return exists() && d->data;
}

void* OxSharedMemory::data() const
{
    return d->data;
}

int OxSharedMemory::size() const
{
    return d->size;
}

int OxSharedMemory::lastError() const
{
    return d->lastError;
}

bool OxSharedMemory::fail(int reason)
{
    d->lastError = reason;
    return false;
}

bool OxSharedMemory::create(int size)
{
    d->closeMappings();
    d->size = 0;
    if (size < 1)
        return fail(d->policy.invalidSize);
    if (d->key.isEmpty())
        return fail(d->policy.emptyKey);
    d->dataMapping = OxNamedMapping::create(text(d->name), size);
    const bool alreadyExists = OxWinsvcError::last() == OxWinsvcError::AlreadyExists;
    d->referenceMapping = OxNamedMapping::create(text(d->referenceName), referenceSize);
    void* reference = d->referenceMapping ? d->referenceMapping->mapView(OxNamedMapping::ReadWrite) : nullptr;
    if (!d->dataMapping || !reference || OxNamedMapping::viewSize(reference) < referenceSize) {
        if (reference)
            OxNamedMapping::unmapView(reference);
        d->closeMappings();
        return fail(!d->dataMapping && alreadyExists ? d->policy.alreadyExists : d->policy.otherFailure);
    }
    // An existing mapping keeps its size: the block is never said to be larger.
    const int recorded = int(std::min<qint64>(size, d->dataMapping->realSize()));
    writeWord(reference, 0, 0);
    writeWord(reference, 4, quint32(recorded));
    OxNamedMapping::unmapView(reference);
    d->size = recorded;
    return true;
}

void OxSharedMemory::setAttachLockBound(int milliseconds)
{
    d->attachLockBound = milliseconds < 0 ? OxNamedSemaphore::Infinite : milliseconds;
}

bool OxSharedMemory::attach(int mode)
{
    if (!lockWaiting(d->attachLockBound))
        return fail(exists() ? d->policy.lockFailed : d->policy.attachNotFound);
    const auto access = mode == 1 ? OxNamedMapping::ReadWrite : OxNamedMapping::ReadOnly;
    if (!d->dataMapping || !d->referenceMapping) {
        d->dataMapping = OxNamedMapping::open(text(d->name), access);
        d->referenceMapping = OxNamedMapping::open(text(d->referenceName), OxNamedMapping::ReadWrite);
        if (!d->dataMapping || !d->referenceMapping) {
            d->closeMappings();
            unlock();
            return fail(d->policy.attachNotFound);
        }
    }
    void* data = d->dataMapping->mapView(access);
    void* reference = d->referenceMapping->mapView(OxNamedMapping::ReadWrite);
    // The companion comes from the peer too: one shorter than its two words is
    // no reference block.
    if (!data || !reference || OxNamedMapping::viewSize(reference) < referenceSize) {
        for (void* view : {data, reference})
            if (view)
                OxNamedMapping::unmapView(view);
        unlock();
        return fail(d->policy.otherFailure);
    }
    writeWord(reference, 0, readWord(reference, 0) + 1);
    d->data = data;
    d->reference = reference;
    d->size = int(std::min<qint64>(readWord(reference, 4), OxNamedMapping::viewSize(data)));
    unlock();
    return true;
}

bool OxSharedMemory::detach()
{
    return detachWaiting(d->attachLockBound);
}

bool OxSharedMemory::detachWaiting(int milliseconds)
{
    if (!d->data || !d->reference)
        return fail(d->policy.detachNotAttached);
    if (!lockWaiting(milliseconds))
        return fail(d->policy.lockFailed);
    const quint32 count = readWord(d->reference, 0);
    if (count > 0)
        writeWord(d->reference, 0, count - 1);
    const bool dataUnmapped = OxNamedMapping::unmapView(d->data);
    const bool referenceUnmapped = OxNamedMapping::unmapView(d->reference);
    unlock();
    if (!dataUnmapped || !referenceUnmapped)
        return fail(d->policy.otherFailure);
    d->data = nullptr;
    d->reference = nullptr;
    return true;
}

bool OxSharedMemory::lock()
{
    return lockWaiting(OxNamedSemaphore::Infinite);
}

bool OxSharedMemory::tryLock(int timeout)
{
    return lockWaiting(std::max(0, timeout) * d->policy.tryLockUnitMs);
}

bool OxSharedMemory::lockWaiting(int milliseconds)
{
    if (!exists()) {
        // A vanished peer cannot leave the semaphore taken: a level this
        // object holds is given up; one it does not hold is never released.
        if (d->lockDepth > 0)
            unlock();
        return false;
    }
    if (d->lockDepth > 0) {
        ++d->lockDepth;
        return true;
    }
    if (!d->lock)
        d->lock = OxNamedSemaphore::create(text(d->lockName), 1, 1);
    if (!d->lock || d->lock->wait(milliseconds) != OxNamedSemaphore::Signalled)
        return fail(d->policy.lockFailed);
    d->lockDepth = 1;
    return true;
}

void OxSharedMemory::unlock()
{
    if (d->lockDepth > 1) {
        --d->lockDepth;
        return;
    }
    // Only a level this object holds releases the semaphore.
    if (d->lockDepth == 1 && d->lock)
        d->lock->release();
    d->lockDepth = 0;
}

bool OxSharedMemory::close()
{
    for (void** view : {&d->data, &d->reference}) {
        if (*view && !OxNamedMapping::unmapView(*view)) {
            unlock();
            return fail(d->policy.otherFailure);
        }
        *view = nullptr;
    }
    // The semaphore a closing holder still has is given back before its handle
    // goes, or the peer would wait for it for ever.
    if (d->lockDepth > 0 && d->lock)
        d->lock->release();
    d->lockDepth = 0;
    d->lock.reset();
    d->closeMappings();
    return true;
}
