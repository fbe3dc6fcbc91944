/*
 * Feeds a buffer to zlib in pieces, carrying the running checksum from call to call, so the result
 * equals one pass over the whole.
 */
#include "fucrc32.h"

#include <cstring>
#include <zlib.h>

uint32_t FUCrc32::CRC32(const void* data, size_t length)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    const Bytef* bytes = static_cast<const Bytef*>(data);
    // zlib takes lengths of at most 4 GiB at a time.
    while (length > 0) {
        // A 2.5 GiB buffer goes in as 1, 1 and 0.5 GiB.
        const uInt part = length > 0x40000000u ? 0x40000000u : uInt(length);
        crc = crc32(crc, bytes, part);
        bytes += part;
        length -= part;
    }
    return uint32_t(crc);
}

uint32_t FUCrc32::CRC32(const char* text)
{
    return text != nullptr ? CRC32(text, std::strlen(text)) : 0;
}
