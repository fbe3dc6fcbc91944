/*
 * Shares memory between processes through POSIX shared memory objects whose names last as long as
 * somebody holds them. create tries to publish a new object and, when the name is taken, opens the
 * one that is there; open only does the latter. Both end in a handle that owns a descriptor and an
 * OxNamedHolder. mapView gives each view a hold of its own and records it in a process-wide table
 * under a mutex, which unmapView and viewSize look up by address.
 */
#include "oxnamedmapping.h"

#include <cerrno>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "oxnamedholder.h"
#include "oxwinsvcerror.h"

namespace {
bool failWith(unsigned code)
{
    OxWinsvcError::setLast(code);
    return false;
}

// Every view of this process with its length and the hold that keeps its
// object alive, since a view outlives the handle it was mapped through.
struct View {
    // The length at mapping time, kept because munmap needs it after the handle may be gone.
    std::int64_t size;
    std::unique_ptr<OxNamedHolder> holder;
};
// Guards the table that views() returns; take it before each lookup, insertion or removal.
std::mutex viewsMutex;
std::map<const void*, View>& views()
{
    static std::map<const void*, View> all;
    return all;
}
} // namespace

std::string OxNamedMapping::entryOf(const std::string& name)
{
    return "/dev/shm/" + OxNamedHolder::systemName(name);
}

// Opens, checks ownership, then holds; the descriptor passes to the mapping only when all three
// succeed and is closed otherwise. An entry left by a killed process is removed by the first
// attempt's hold, so the second finds no object and fails with the error for a missing name,
// unless a peer has published a new one meanwhile.
std::unique_ptr<OxNamedMapping> OxNamedMapping::openFd(const std::string& name, int flags, bool existed)
{
    // An object removed between opening and holding it is opened again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::shm_open(OxNamedHolder::posixName(name).c_str(), flags | O_CLOEXEC, OxNamedHolder::ownerOnlyMode);
        if (fd < 0) {
            if (errno == EACCES)
                OxNamedHolder::warnNotOurs(entryOf(name), "shared memory");
            OxWinsvcError::setLast(OxWinsvcError::fromErrno(errno));
            return nullptr;
        }
        if (!OxNamedHolder::isThisUsersAlone(fd, entryOf(name), "shared memory")) {
            ::close(fd);
            OxWinsvcError::setLast(OxWinsvcError::AccessDenied);
            return nullptr;
        }
        if (auto holder = OxNamedHolder::hold(fd, entryOf(name))) {
            // The handle remembers how it was opened, so that mapView can refuse a writable view
            // of a read-only descriptor.
            const Access access = (flags & O_ACCMODE) == O_RDWR ? ReadWrite : ReadOnly;
            return std::unique_ptr<OxNamedMapping>(new OxNamedMapping(fd, access, existed, std::move(holder)));
        }
        ::close(fd);
    }
    OxWinsvcError::setLast(OxWinsvcError::Failure);
    return nullptr;
}

std::unique_ptr<OxNamedMapping> OxNamedMapping::publish(const std::string& name, std::int64_t size, int& failure)
{
    // The object is made under a name of its own and appears under `name`
    // only once it is held and sized: a peer that opened it and let go before
    // it was held would find itself the last holder and remove it.
    const std::string staging = OxNamedHolder::stagingName(name);
    const int fd = ::shm_open(OxNamedHolder::posixName(staging).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                              OxNamedHolder::ownerOnlyMode);
    if (fd < 0) {
        failure = errno;
        return nullptr;
    }
    auto holder = OxNamedHolder::holdNew(fd, entryOf(staging));
    // The mode given to shm_open is cut by the umask, so fchmod sets it exactly; ftruncate then
    // gives the new, empty object its size, filled with zeros.
    const bool ready = holder && ::fchmod(fd, OxNamedHolder::ownerOnlyMode) == 0 && ::ftruncate(fd, size) == 0;
    // errno is copied here and again after link, because the shm_unlink below may overwrite it
    // before the caller sees the reason.
    failure = errno;
    // link never replaces an entry: of two processes publishing the same name one succeeds and the
    // other gets EEXIST, which sends create on to open the winner's object.
    const bool published = ready && ::link(entryOf(staging).c_str(), entryOf(name).c_str()) == 0;
    if (ready)
        failure = errno;
    ::shm_unlink(OxNamedHolder::posixName(staging).c_str());
    if (!published) {
        holder.reset();
        ::close(fd);
        return nullptr;
    }
    // Without this the holder would look for the staging name, already unlinked, when it lets go,
    // and the real name would stay behind.
    holder->setEntry(entryOf(name));
    return std::unique_ptr<OxNamedMapping>(new OxNamedMapping(fd, ReadWrite, false, std::move(holder)));
}

std::unique_ptr<OxNamedMapping> OxNamedMapping::create(const std::string& name, std::int64_t size)
{
    if (size < 1 || name.empty()) {
        OxWinsvcError::setLast(OxWinsvcError::InvalidParameter);
        return nullptr;
    }
    // The mapping under the name may go before it is opened (its last holder
    // let go, or it was gone already): then a new one is made after all.
    for (int attempt = 0; attempt < 8; ++attempt) {
        int failure = 0;
        if (auto made = publish(name, size, failure)) {
            OxWinsvcError::setLast(OxWinsvcError::NoError);
            return made;
        }
        if (failure != EEXIST) {
            OxWinsvcError::setLast(OxWinsvcError::fromErrno(failure));
            return nullptr;
        }
        if (auto existing = openFd(name, O_RDWR, true)) {
            OxWinsvcError::setLast(OxWinsvcError::AlreadyExists);
            return existing;
        }
        // Only a name that vanished between the failed link and the open is worth another round;
        // other errors, such as AccessDenied, go to the caller as openFd set them.
        if (OxWinsvcError::last() != OxWinsvcError::FileNotFound)
            return nullptr;
    }
    OxWinsvcError::setLast(OxWinsvcError::Failure);
    return nullptr;
}

std::unique_ptr<OxNamedMapping> OxNamedMapping::open(const std::string& name, Access access)
{
    if (name.empty()) {
        OxWinsvcError::setLast(OxWinsvcError::InvalidParameter);
        return nullptr;
    }
    auto mapping = openFd(name, access == ReadWrite ? O_RDWR : O_RDONLY, true);
    if (mapping)
        OxWinsvcError::setLast(OxWinsvcError::NoError);
    return mapping;
}

OxNamedMapping::OxNamedMapping(int fd, Access access, bool existed, std::unique_ptr<OxNamedHolder> holder)
    : fd(fd), access(access), existed(existed), holder(std::move(holder))
{
}

OxNamedMapping::~OxNamedMapping()
{
    // The holder's lock sits on a description of its own, so closing fd does not affect it; views
    // still mapped have their own holds and keep the name alive.
    holder.reset();
    ::close(fd);
}

std::int64_t OxNamedMapping::realSize() const
{
    struct stat status;
    return ::fstat(fd, &status) == 0 ? std::int64_t(status.st_size) : 0;
}

void* OxNamedMapping::mapView(Access viewAccess)
{
    if (viewAccess == ReadWrite && access != ReadWrite) {
        failWith(OxWinsvcError::AccessDenied);
        return nullptr;
    }
    const std::int64_t size = realSize();
    // mmap refuses a length of 0, which is also what realSize gives when fstat fails.
    if (size < 1) {
        failWith(OxWinsvcError::InvalidParameter);
        return nullptr;
    }
    // Taken before mapping, so that the view is never without a hold, even if the handle is
    // destroyed right after this call.
    auto viewHolder = holder->again();
    const int protection = viewAccess == ReadWrite ? PROT_READ | PROT_WRITE : PROT_READ;
    void* view = viewHolder ? ::mmap(nullptr, size_t(size), protection, MAP_SHARED, fd, 0) : MAP_FAILED;
    if (view == MAP_FAILED) {
        failWith(OxWinsvcError::fromErrno(errno));
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(viewsMutex);
    views()[view] = View{size, std::move(viewHolder)};
    OxWinsvcError::setLast(OxWinsvcError::NoError);
    return view;
}

bool OxNamedMapping::unmapView(void* view)
{
    // Declared outside the locked block so that the hold it receives is let go on return, after
    // munmap and without the mutex. If this was the object's last hold, the name is removed then.
    View unmapped;
    {
        std::lock_guard<std::mutex> lock(viewsMutex);
        const auto found = views().find(view);
        if (found == views().end())
            return failWith(OxWinsvcError::InvalidParameter);
        unmapped = std::move(found->second);
        views().erase(found);
    }
    if (::munmap(view, size_t(unmapped.size)) != 0)
        return failWith(OxWinsvcError::fromErrno(errno));
    OxWinsvcError::setLast(OxWinsvcError::NoError);
    return true;
}

std::int64_t OxNamedMapping::viewSize(const void* view)
{
    std::lock_guard<std::mutex> lock(viewsMutex);
    const auto found = views().find(view);
    return found == views().end() ? 0 : found->second.size;
}
