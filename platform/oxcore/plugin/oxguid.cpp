/*
 * Converts class identifiers between text, legacy 32-bit IDs and their 16 raw bytes. Both
 * factories start from an all-zero GUID and fill its bytes in reading order, which toString
 * follows back out. The hash covers the same bytes that equality compares, so equal GUIDs meet in
 * one hash bucket.
 */
#include "oxguid.h"

#include <QHashFunctions>
#include <QRegularExpression>

namespace {
// The fixed tail that marks a GUID made from a legacy class ID: the text "OxLegacy".
constexpr std::uint8_t kLegacyTail[8] = {'O', 'x', 'L', 'e', 'g', 'a', 'c', 'y'};
} // namespace

OxGUID OxGUID::fromString(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\{?([0-9a-fA-F]{8})-([0-9a-fA-F]{4})-([0-9a-fA-F]{4})-([0-9a-fA-F]{4})-([0-9a-fA-F]{12})\\}?$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    OxGUID guid;
    if (!match.hasMatch())
        return guid;
    QString hex;
    for (int group = 1; group <= 5; ++group)
        hex += match.captured(group);
    // The five groups join into 32 digits, two per byte: byte 4 takes digits 8 and 9, the start of
    // the second group.
    for (int i = 0; i < 16; ++i)
        guid.m_bytes[i] = static_cast<std::uint8_t>(hex.midRef(i * 2, 2).toUInt(nullptr, 16));
    return guid;
}

OxGUID OxGUID::fromLegacyClassID(unsigned int id)
{
    OxGUID guid;
    // The high byte goes first and bytes 4 to 7 stay zero, so 0x12345678 prints as
    // 12345678-0000-0000-4F78-4C6567616379.
    guid.m_bytes[0] = static_cast<std::uint8_t>(id >> 24);
    guid.m_bytes[1] = static_cast<std::uint8_t>(id >> 16);
    guid.m_bytes[2] = static_cast<std::uint8_t>(id >> 8);
    guid.m_bytes[3] = static_cast<std::uint8_t>(id);
    for (int i = 0; i < 8; ++i)
        guid.m_bytes[8 + i] = kLegacyTail[i];
    return guid;
}

bool OxGUID::isNull() const
{
    for (std::uint8_t b : m_bytes)
        if (b)
            return false;
    return true;
}

QString OxGUID::toString() const
{
    QString hex;
    // Padding to two digits keeps the dash positions below right: 7 must give "07".
    for (std::uint8_t b : m_bytes)
        hex += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
    hex = hex.toUpper();
    return hex.mid(0, 8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' + hex.mid(16, 4) + '-' + hex.mid(20);
}

uint qHash(const OxGUID& guid, uint seed)
{
    return qHashBits(guid.bytes().data(), guid.bytes().size(), seed);
}
