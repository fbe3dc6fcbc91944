#include "oxnamedholder.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtGlobal>

namespace {
// A new open description of the file open at `fd`: flock locks belong to
// descriptions, so every holder needs one of its own.
int openDescription(int fd)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::open(self.c_str(), O_RDONLY | O_CLOEXEC);
}

int lockRetrying(int fd, int operation)
{
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}
} // namespace

std::string OxNamedHolder::systemName(const std::string& name)
{
    // Without a namespace every user has one of their own: another user
    // cannot take a name before us.
    const char* space = std::getenv("NUVORA_SHM_NAMESPACE");
    return (space && *space ? std::string(space) : "uid" + std::to_string(::getuid())) + "-" + name;
}

std::string OxNamedHolder::posixName(const std::string& name)
{
    return "/" + systemName(name);
}

std::string OxNamedHolder::stagingName(const std::string& name)
{
    static std::atomic<unsigned> staged{0};
    const std::string staging = name + ".new" + std::to_string(::getpid()) + "-" + std::to_string(staged++);
    // The name is this process's alone (its id, its count): an entry under it,
    // a mapping's or a semaphore's, was left by an earlier process of the same
    // id killed while it made an object, and would refuse the new one.
    for (const char* folder : {"/dev/shm/", "/dev/shm/sem."})
        ::unlink((folder + systemName(staging)).c_str());
    return staging;
}

bool OxNamedHolder::isThisUsersAlone(int fd, const std::string& entry, const char* kind)
{
    struct stat status;
    if (::fstat(fd, &status) == 0 && status.st_uid == ::geteuid() && (status.st_mode & 077) == 0)
        return true;
    warnNotOurs(entry, kind);
    return false;
}

void OxNamedHolder::warnNotOurs(const std::string& entry, const char* kind)
{
    qWarning("The %s %s belongs to another user or is open to other users; it is not used.", kind, entry.c_str());
}

std::unique_ptr<OxNamedHolder> OxNamedHolder::hold(int fd, const std::string& entry)
{
    return take(fd, entry, true);
}

std::unique_ptr<OxNamedHolder> OxNamedHolder::holdNew(int fd, const std::string& entry)
{
    return take(fd, entry, false);
}

std::unique_ptr<OxNamedHolder> OxNamedHolder::take(int fd, const std::string& entry, bool existing)
{
    const int description = openDescription(fd);
    if (description < 0)
        return nullptr;
    std::unique_ptr<OxNamedHolder> holder(new OxNamedHolder(description, entry));
    // An existing object that nobody holds lost its last holder to a kill:
    // on the platform it went with that holder's handles, so it is not revived.
    // The last holder takes the exclusive lock only for as long as it takes to
    // remove the name; waiting here lets that finish, and the check after it
    // tells an object that was removed meanwhile.
    if ((existing && holder->removeIfLast()) || lockRetrying(description, LOCK_SH) != 0 || !holder->entryNamesThisObject()) {
        holder->entry.clear();
        return nullptr;
    }
    return holder;
}

std::unique_ptr<OxNamedHolder> OxNamedHolder::again() const
{
    const int copy = openDescription(description);
    if (copy < 0)
        return nullptr;
    std::unique_ptr<OxNamedHolder> holder(new OxNamedHolder(copy, entry));
    lockRetrying(copy, LOCK_SH);
    return holder;
}

OxNamedHolder::OxNamedHolder(int description, std::string entry) : description(description), entry(std::move(entry)) {}

bool OxNamedHolder::entryNamesThisObject() const
{
    struct stat named, held;
    return ::stat(entry.c_str(), &named) == 0 && ::fstat(description, &held) == 0 && named.st_dev == held.st_dev &&
           named.st_ino == held.st_ino;
}

bool OxNamedHolder::removeIfLast()
{
    // The exclusive lock is granted only when no other description holds a
    // shared one: this holder is the last.
    if (::flock(description, LOCK_EX | LOCK_NB) != 0)
        return false;
    if (entryNamesThisObject())
        ::unlink(entry.c_str());
    return true;
}

OxNamedHolder::~OxNamedHolder()
{
    if (!entry.empty())
        removeIfLast();
    ::close(description);
}
