#include "oxnamedsemaphore.h"

#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "oxnamedholder.h"
#include "oxwinsvcerror.h"

namespace {
timespec deadlineAfter(int milliseconds)
{
    timespec deadline;
    ::clock_gettime(CLOCK_REALTIME, &deadline);
    deadline.tv_sec += milliseconds / 1000;
    deadline.tv_nsec += long(milliseconds % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
    }
    return deadline;
}
} // namespace

std::string OxNamedSemaphore::entryOf(const std::string& name)
{
    return "/dev/shm/sem." + OxNamedHolder::systemName(name);
}

std::unique_ptr<OxNamedSemaphore> OxNamedSemaphore::create(const std::string& name, unsigned initial, unsigned maximum)
{
    if (name.empty() || maximum < 1 || initial > maximum) {
        OxWinsvcError::setLast(OxWinsvcError::InvalidParameter);
        return nullptr;
    }
    const std::string posixName = "/" + OxNamedHolder::systemName(name);
    const std::string entry = entryOf(name);
    // A semaphore removed between opening and holding it is opened again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        bool created = true;
        sem_t* semaphore = ::sem_open(posixName.c_str(), O_CREAT | O_EXCL, OxNamedHolder::ownerOnlyMode, initial);
        if (semaphore == SEM_FAILED && errno == EEXIST) {
            created = false;
            semaphore = ::sem_open(posixName.c_str(), 0);
        }
        if (semaphore == SEM_FAILED) {
            if (errno == ENOENT)
                continue;
            OxWinsvcError::setLast(OxWinsvcError::fromErrno(errno));
            return nullptr;
        }
        // The semaphore's file under /dev/shm carries the holds.
        const int fd = ::open(entry.c_str(), O_RDONLY | O_CLOEXEC);
        auto holder = fd >= 0 ? OxNamedHolder::hold(fd, entry) : nullptr;
        if (fd >= 0) {
            if (created)
                ::fchmod(fd, OxNamedHolder::ownerOnlyMode);
            ::close(fd);
        }
        if (holder) {
            OxWinsvcError::setLast(created ? OxWinsvcError::NoError : OxWinsvcError::AlreadyExists);
            return std::unique_ptr<OxNamedSemaphore>(new OxNamedSemaphore(semaphore, maximum, std::move(holder)));
        }
        ::sem_close(semaphore);
    }
    OxWinsvcError::setLast(OxWinsvcError::Failure);
    return nullptr;
}

OxNamedSemaphore::OxNamedSemaphore(sem_t* semaphore, unsigned maximum, std::unique_ptr<OxNamedHolder> holder)
    : semaphore(semaphore), maximum(maximum), holder(std::move(holder))
{
}

OxNamedSemaphore::~OxNamedSemaphore()
{
    ::sem_close(semaphore);
    holder.reset();
}

OxNamedSemaphore::WaitResult OxNamedSemaphore::wait(int milliseconds)
{
    const timespec deadline = deadlineAfter(milliseconds < 0 ? 0 : milliseconds);
    int result;
    do {
        result = milliseconds < 0 ? ::sem_wait(semaphore) : ::sem_timedwait(semaphore, &deadline);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        OxWinsvcError::setLast(OxWinsvcError::NoError);
        return Signalled;
    }
    if (errno == ETIMEDOUT) {
        OxWinsvcError::setLast(OxWinsvcError::WaitTimeout);
        return TimedOut;
    }
    OxWinsvcError::setLast(OxWinsvcError::fromErrno(errno));
    return Failed;
}

bool OxNamedSemaphore::release()
{
    int count = 0;
    if (::sem_getvalue(semaphore, &count) != 0) {
        OxWinsvcError::setLast(OxWinsvcError::fromErrno(errno));
        return false;
    }
    if (count >= int(maximum)) {
        OxWinsvcError::setLast(OxWinsvcError::TooManyPosts);
        return false;
    }
    if (::sem_post(semaphore) != 0) {
        OxWinsvcError::setLast(OxWinsvcError::fromErrno(errno));
        return false;
    }
    OxWinsvcError::setLast(OxWinsvcError::NoError);
    return true;
}
