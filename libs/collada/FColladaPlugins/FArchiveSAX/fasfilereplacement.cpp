#include "fasfilereplacement.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>

#include "fufile.h"

FASFileReplacement::FASFileReplacement(std::string target) : m_target(std::move(target)) {}

FASFileReplacement::~FASFileReplacement()
{
    DiscardTemporary();
}

bool FASFileReplacement::OpenTemporary(FUFile& file)
{
    const size_t slash = m_target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : m_target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? m_target : m_target.substr(slash + 1);
    if (base.empty())
        return false;
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string name = folder + "." + base + "." + std::to_string(random() % 1000000) + ".tmp";
        // Exclusive creation: never reuse a file someone else made.
        int descriptor = -1;
        do {
            descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (descriptor < 0 && errno == EINTR);
        if (descriptor < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        ::close(descriptor);
        m_temporary = name;
        if (file.Open(name, FUFile::ASYNC_WRITE))
            return true;
        DiscardTemporary();
        return false;
    }
    return false;
}

bool FASFileReplacement::CommitTemporary()
{
    if (m_temporary.empty() || std::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        return false;
    m_temporary.clear();
    return true;
}

void FASFileReplacement::DiscardTemporary()
{
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
}
