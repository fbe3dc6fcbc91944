/*
 * Writes a replacement for a file in two steps. OpenTemporary opens a new file, unnamed if
 * possible and otherwise under a hidden name; once the writer has closed it, CommitTemporary links
 * or renames it into place. Whatever is still held after a failure is dropped by DiscardTemporary,
 * which the destructor also calls.
 */
#include "fasfilereplacement.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

#include "fufile.h"

FASFileReplacement::FASFileReplacement(std::string target) : m_target(std::move(target)) {}

FASFileReplacement::~FASFileReplacement()
{
    DiscardTemporary();
}

// Keeps the trailing slash, so "a/b.dae" gives "a/" and a bare "b.dae" gives an empty string,
// which resolves to the current folder when a name is appended.
std::string FASFileReplacement::Folder() const
{
    const size_t slash = m_target.find_last_of('/');
    return slash == std::string::npos ? std::string() : m_target.substr(0, slash + 1);
}

std::string FASFileReplacement::DescribeFailure(int error) const
{
    // Drops the trailing slash for the message but keeps at least one character: "/tmp/" becomes
    // "/tmp", while the root stays "/".
    const std::string folder = Folder().empty() ? std::string(".") : Folder().substr(0, std::max<size_t>(Folder().size() - 1, 1));
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "not enough space on the disk";
    case ENOENT:
    case ENOTDIR:
        return "the folder " + folder + " does not exist";
    case EACCES:
    case EPERM:
    case EROFS:
        return "no permission to write in the folder " + folder;
    case EISDIR:
        return "a folder has the file's name";
    default:
        // A failure that carries no error number is described as a general input/output error.
        return std::strerror(error != 0 ? error : EIO);
    }
}

std::string FASFileReplacement::TemporaryName() const
{
    // The names only need to differ between tries: exclusive creation keeps
    // anyone else's file safe, so one seeding per thread is enough.
    thread_local std::mt19937 random{std::random_device{}()};
    const std::string folder = Folder();
    // For "out/a.dae" this gives a name such as "out/.a.dae.4711.tmp". Staying in the target's
    // folder keeps the later rename within one file system.
    return folder + "." + m_target.substr(folder.size()) + "." + std::to_string(random() % 1000000) + ".tmp";
}

bool FASFileReplacement::OpenTemporary(FUFile& file)
{
    m_error = 0;
    // True for an empty target or one ending in a slash, which leaves no file name to write.
    if (m_target.size() == Folder().size()) {
        m_error = EISDIR;
        return false;
    }
    if (file.CreateUnnamed(Folder())) {
        // An unnamed file vanishes with its last descriptor, so this duplicate keeps it alive
        // after the writer closes its own.
        m_unnamed = ::dup(file.GetDescriptor());
        if (m_unnamed >= 0)
            return true;
        m_error = errno;
        file.Close();
        return false;
    }
    const int error = file.GetError();
    // These errors can mean that unnamed files are not supported here, so the named way is tried;
    // any other error is final.
    if (error != EOPNOTSUPP && error != EISDIR && error != EINVAL) {
        m_error = error;
        return false;
    }
    return OpenNamed(file);
}

bool FASFileReplacement::OpenNamed(FUFile& file)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string name = TemporaryName();
        if (file.Create(name)) {
            m_temporary = name;
            return true;
        }
        // Only a name clash is worth another random name.
        if (file.GetError() != EEXIST) {
            m_error = file.GetError();
            return false;
        }
    }
    m_error = EEXIST;
    return false;
}

bool FASFileReplacement::LinkTo(const std::string& name)
{
    const std::string descriptor = "/proc/self/fd/" + std::to_string(m_unnamed);
    // The /proc entry is a symbolic link, so without AT_SYMLINK_FOLLOW the link itself would be
    // linked instead of the open file.
    if (::linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    m_error = errno;
    // Without /proc the descriptor itself is linked, which needs more privilege.
    if (m_error == ENOENT && ::access("/proc/self/fd", F_OK) != 0) {
        if (::linkat(m_unnamed, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0)
            return true;
        m_error = errno;
    }
    return false;
}

bool FASFileReplacement::LinkUnnamed()
{
    if (LinkTo(m_target))
        return true;
    // A link cannot replace a file: the new one gets a hidden name for the
    // moment it takes to move it over the target.
    for (int attempt = 0; attempt < 16 && m_error == EEXIST; ++attempt) {
        const std::string name = TemporaryName();
        if (LinkTo(name)) {
            m_temporary = name;
            return true;
        }
    }
    return false;
}

// Succeeds at once when the unnamed file could take the target's name directly; otherwise a hidden
// name is left to rename.
bool FASFileReplacement::CommitTemporary()
{
    m_error = 0;
    if (m_unnamed >= 0) {
        const bool linked = LinkUnnamed();
        ::close(m_unnamed);
        m_unnamed = -1;
        if (!linked)
            return false;
        // No hidden name means the link already put the file at the target.
        if (m_temporary.empty())
            return true;
    }
    if (m_temporary.empty())
        return false;
    // The rename replaces an existing target in one step. On failure the temporary name is kept,
    // so that a later discard can remove the file.
    if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        m_error = errno;
        return false;
    }
    m_temporary.clear();
    return true;
}

void FASFileReplacement::DiscardTemporary()
{
    if (m_unnamed >= 0)
        ::close(m_unnamed);
    m_unnamed = -1;
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
}
