/*
 * Provides a counting semaphore shared by name between processes, built on POSIX named semaphores
 * and OxNamedHolder. create makes the semaphore under a staging name, holds it and links it to the
 * real name; when that name is taken it turns to openExisting, and starts over if the existing one
 * vanishes. The handle then keeps both the sem_t that wait and release work on and the hold that
 * keeps the name alive.
 */
#include "oxnamedsemaphore.h"

#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "oxnamedholder.h"
#include "oxwinsvcerror.h"

namespace {
// Gives an absolute time on the realtime clock, which sem_timedwait measures against. The carry
// keeps tv_nsec below one second, as the call requires: 1500 ms after 10.7 s is first 11 s and
// 1200000000 ns, then 12 s and 200000000 ns.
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

// sem_open gives no descriptor, so the semaphore's file is opened by its path to take the hold.
// The holder opens a description of its own, which is why fd can be closed here.
std::unique_ptr<OxNamedHolder> OxNamedSemaphore::holdMade(const std::string& name)
{
    const std::string entry = entryOf(name);
    const int fd = ::open(entry.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    auto holder = OxNamedHolder::holdNew(fd, entry);
    ::fchmod(fd, OxNamedHolder::ownerOnlyMode);
    ::close(fd);
    return holder;
}

std::unique_ptr<OxNamedSemaphore> OxNamedSemaphore::openExisting(const std::string& name, unsigned maximum)
{
    const std::string entry = entryOf(name);
    const int fd = ::open(entry.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == EACCES)
            OxNamedHolder::warnNotOurs(entry, "semaphore");
        OxWinsvcError::setLast(OxWinsvcError::fromErrno(errno));
        return nullptr;
    }
    if (!OxNamedHolder::isThisUsersAlone(fd, entry, "semaphore")) {
        ::close(fd);
        OxWinsvcError::setLast(OxWinsvcError::AccessDenied);
        return nullptr;
    }
    // Opened before the hold on purpose: hold checks that the entry still names the file behind
    // fd, so the semaphore opened in between is that same object and not a successor under the
    // name.
    sem_t* existing = ::sem_open(OxNamedHolder::posixName(name).c_str(), 0);
    if (existing == SEM_FAILED) {
        OxWinsvcError::setLast(OxWinsvcError::fromErrno(errno));
        ::close(fd);
        return nullptr;
    }
    auto held = OxNamedHolder::hold(fd, entry);
    ::close(fd);
    if (!held) {
        ::sem_close(existing);
        // Tells create that the name is free again, which makes it try to publish once more.
        OxWinsvcError::setLast(OxWinsvcError::FileNotFound);
        return nullptr;
    }
    OxWinsvcError::setLast(OxWinsvcError::AlreadyExists);
    return std::unique_ptr<OxNamedSemaphore>(new OxNamedSemaphore(existing, maximum, std::move(held)));
}

std::unique_ptr<OxNamedSemaphore> OxNamedSemaphore::create(const std::string& name, unsigned initial, unsigned maximum)
{
    if (name.empty() || maximum < 1 || initial > maximum) {
        OxWinsvcError::setLast(OxWinsvcError::InvalidParameter);
        return nullptr;
    }
    // As a mapping, the semaphore is made under a name of its own and appears
    // under `name` only once held. The one under `name` may go before it is
    // held (its last holder let go, or it was gone already): then a new one
    // is made after all.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string staging = OxNamedHolder::stagingName(name);
        sem_t* made =
            ::sem_open(OxNamedHolder::posixName(staging).c_str(), O_CREAT | O_EXCL, OxNamedHolder::ownerOnlyMode, initial);
        if (made == SEM_FAILED) {
            OxWinsvcError::setLast(OxWinsvcError::fromErrno(errno));
            return nullptr;
        }
        auto holder = holdMade(staging);
        // link fails with EEXIST rather than replace a semaphore that is already there, so peers
        // see either the old one or a complete, held new one.
        const bool published = holder && ::link(entryOf(staging).c_str(), entryOf(name).c_str()) == 0;
        // Read before sem_unlink can change errno. Without a holder no link was tried, so EIO
        // stands in and ends the loop below instead of being taken for a used name.
        const int failure = holder ? errno : EIO;
        ::sem_unlink(OxNamedHolder::posixName(staging).c_str());
        if (published) {
            holder->setEntry(entryOf(name));
            OxWinsvcError::setLast(OxWinsvcError::NoError);
            return std::unique_ptr<OxNamedSemaphore>(new OxNamedSemaphore(made, maximum, std::move(holder)));
        }
        // The holder still carries the staging name, which is already unlinked, so letting go here
        // cannot remove the entry another process has under the real name.
        holder.reset();
        ::sem_close(made);
        if (failure != EEXIST) {
            OxWinsvcError::setLast(OxWinsvcError::fromErrno(failure));
            return nullptr;
        }
        // The initial count plays no part for an existing semaphore, and the maximum is this
        // caller's own: it is kept in the handle, not in the shared object.
        if (auto existing = openExisting(name, maximum))
            return existing;
        if (OxWinsvcError::last() != OxWinsvcError::FileNotFound)
            return nullptr;
    }
    OxWinsvcError::setLast(OxWinsvcError::Failure);
    return nullptr;
}

OxNamedSemaphore::OxNamedSemaphore(sem_t* semaphore, unsigned maximum, std::unique_ptr<OxNamedHolder> holder)
    : semaphore(semaphore), maximum(maximum), holder(std::move(holder))
{
}

// Closing gives back no count: one taken by wait and not released stays taken for the other
// processes.
OxNamedSemaphore::~OxNamedSemaphore()
{
    ::sem_close(semaphore);
    holder.reset();
}

OxNamedSemaphore::WaitResult OxNamedSemaphore::wait(int milliseconds)
{
    // Computed once, before the loop, so a wait interrupted by signals and resumed still ends at
    // the same moment. With 0 the deadline is already reached: a free count is taken, otherwise
    // the result is TimedOut. Any negative value waits without limit and leaves the deadline
    // unused.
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
