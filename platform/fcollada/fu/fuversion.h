#pragma once

#include <cstdint>
#include <string>

#include "fcollada_export.h"

// A three-part version number such as COLLADA's "1.4.1".
class FCOLLADA_EXPORT FUVersion {
public:
    FUVersion() = default;
    FUVersion(uint32_t major, uint32_t minor, uint32_t revision) : m_major(major), m_minor(minor), m_revision(revision) {}
    // Reads up to three numbers separated by "."; missing parts are 0.
    explicit FUVersion(const std::string& text);

    uint32_t GetMajor() const { return m_major; }
    uint32_t GetMinor() const { return m_minor; }
    uint32_t GetRevision() const { return m_revision; }
    std::string ToString() const;

    bool operator==(const FUVersion& o) const
    {
        return m_major == o.m_major && m_minor == o.m_minor && m_revision == o.m_revision;
    }
    bool operator!=(const FUVersion& o) const { return !(*this == o); }

private:
    uint32_t m_major = 0, m_minor = 0, m_revision = 0;
};
