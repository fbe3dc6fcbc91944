#include "oxnamedholder.h"

#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
    const char* space = std::getenv("NUVORA_SHM_NAMESPACE");
    return space && *space ? std::string(space) + "-" + name : name;
}

std::unique_ptr<OxNamedHolder> OxNamedHolder::hold(int fd, const std::string& entry)
{
    const int description = openDescription(fd);
    if (description < 0)
        return nullptr;
    std::unique_ptr<OxNamedHolder> holder(new OxNamedHolder(description, entry));
    // The last holder takes the exclusive lock only for as long as it takes to
    // remove the name; waiting here lets that finish, and the check after it
    // tells an object that was removed meanwhile.
    if (lockRetrying(description, LOCK_SH) != 0 || !holder->entryNamesThisObject()) {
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

OxNamedHolder::~OxNamedHolder()
{
    // The exclusive lock is granted only when no other description holds a
    // shared one: this holder is the last.
    if (!entry.empty() && ::flock(description, LOCK_EX | LOCK_NB) == 0 && entryNamesThisObject())
        ::unlink(entry.c_str());
    ::close(description);
}
