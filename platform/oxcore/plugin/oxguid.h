#pragma once

#include "oxcore_export.h"

#include <QString>
#include <array>
#include <cstdint>

// A 128-bit class identifier. Scene files refer to stored classes by it.
class OXCORE_EXPORT OxGUID {
public:
    OxGUID() { m_bytes.fill(0); }

    // Parses "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" in any letter case, with or
    // without braces; anything else gives the null GUID.
    static OxGUID fromString(const QString& text);
    // The GUID the core associates with a 32-bit legacy class ID; the same ID
    // gives the same GUID in every run.
    static OxGUID fromLegacyClassID(unsigned int id);

    bool isNull() const;
    QString toString() const;
    const std::array<std::uint8_t, 16>& bytes() const { return m_bytes; }

    bool operator==(const OxGUID& other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const OxGUID& other) const { return m_bytes != other.m_bytes; }
    bool operator<(const OxGUID& other) const { return m_bytes < other.m_bytes; }

private:
    std::array<std::uint8_t, 16> m_bytes;
};

OXCORE_EXPORT uint qHash(const OxGUID& guid, uint seed = 0);
