#include "fasfilereplacement.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <unistd.h>

#include "fufile.h"

FASFileReplacement::FASFileReplacement(std::string target) : m_target(std::move(target)) {}

FASFileReplacement::~FASFileReplacement()
{
    DiscardTemporary();
}

std::string FASFileReplacement::Folder() const
{
    const size_t slash = m_target.find_last_of('/');
    return slash == std::string::npos ? std::string() : m_target.substr(0, slash + 1);
}

std::string FASFileReplacement::DescribeFailure(int error) const
{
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
        return std::strerror(error != 0 ? error : EIO);
    }
}

bool FASFileReplacement::OpenTemporary(FUFile& file)
{
    const std::string folder = Folder();
    const std::string base = m_target.substr(folder.size());
    m_error = 0;
    if (base.empty()) {
        m_error = EISDIR;
        return false;
    }
    // The names only need to differ between tries: exclusive creation keeps
    // anyone else's file safe, so one seeding per thread is enough.
    thread_local std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string name = folder + "." + base + "." + std::to_string(random() % 1000000) + ".tmp";
        if (file.Create(name)) {
            m_temporary = name;
            return true;
        }
        if (file.GetError() != EEXIST) {
            m_error = file.GetError();
            return false;
        }
    }
    m_error = EEXIST;
    return false;
}

bool FASFileReplacement::CommitTemporary()
{
    if (m_temporary.empty())
        return false;
    if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        m_error = errno;
        return false;
    }
    m_temporary.clear();
    return true;
}

void FASFileReplacement::DiscardTemporary()
{
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
}
