/*
 * Turns the bytes of a binary FBX file into a tree of FbxRecord, or throws FbxReadError. read()
 * checks the header, then hands the whole buffer to one Decoder. There record() calls itself for
 * nested lists and value() for the values in front of them, and both move the same position
 * forward. Reads in the Decoder pass through need(), which keeps that position inside the buffer.
 * The footer comes last, as its place depends on where the closing null record ends.
 */
#include "fbxbinaryreader.h"

#include <QtEndian>

#include <cstring>
#include <string>

#include <zlib.h>

#include "fbxreaderror.h"

namespace {

const QByteArray MAGIC("Kaydara FBX Binary  \x00\x1a\x00", 23);
const QByteArray FOOTER_END("\xf8\x5a\x8c\x6a\xde\xf5\xd9\x7e\xec\xe9\x0c\xe3\x75\x8f\x29\x0b", 16);
constexpr int HEADER_SIZE = 27;
// The largest array a test file of ours holds, many times over: a damaged count cannot make the reader allocate more.
constexpr quint32 MAX_ARRAY_LENGTH = 64u * 1024u * 1024u;

class Decoder {
public:
    explicit Decoder(const QByteArray& bytes) : bytes(bytes) {}

    [[noreturn]] void fail(const std::string& reason) const
    {
        throw FbxReadError("offset " + std::to_string(pos) + ": " + reason);
    }
    void need(qint64 count) const
    {
        // Compares with what is left instead of adding count to pos, so a huge count cannot
        // overflow; a count of zero passes even at the end of the file.
        if (count < 0 || count > qint64(bytes.size()) - pos)
            fail("the file ends inside a record");
    }
    template <class T> T take()
    {
        need(sizeof(T));
        T value;
        std::memcpy(&value, bytes.constData() + pos, sizeof(T));
        pos += sizeof(T);
        return qFromLittleEndian(value);
    }
    double takeDouble()
    {
        // Byte order is put right on the integer, and only then are the bits taken as a double.
        const quint64 bits = take<quint64>();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    float takeFloat()
    {
        const quint32 bits = take<quint32>();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    QByteArray takeBytes(qint64 count)
    {
        need(count);
        const QByteArray out = bytes.mid(int(pos), int(count));
        pos += count;
        return out;
    }

    template <class T> std::vector<T> array(int elementSize)
    {
        const quint32 length = take<quint32>();
        const quint32 encoding = take<quint32>();
        const quint32 stored = take<quint32>();
        if (length > MAX_ARRAY_LENGTH)
            fail("an array is longer than any file of ours holds");
        const QByteArray data = takeBytes(stored);
        QByteArray raw;
        // Computed in 64 bits. With the length limit above and elements of at most 8 bytes it
        // stays within 512 MiB, which fits the int that resize() is given.
        const qint64 rawSize = qint64(length) * elementSize;
        if (encoding == 0) {
            if (stored != rawSize)
                fail("an array's stored length does not match its element count");
            raw = data;
        } else if (encoding == 1) {
            raw.resize(int(rawSize));
            // Goes in as the room in raw and comes back as the bytes written: data that inflates
            // to too much fails by the return code, too little by the size test.
            uLongf size = uLongf(rawSize);
            if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                           uLong(data.size())) != Z_OK ||
                qint64(size) != rawSize)
                fail("a compressed array does not inflate to its element count");
        } else {
            fail("an array has an unknown encoding");
        }
        std::vector<T> values(length);
        for (quint32 i = 0; i < length; ++i) {
            const char* at = raw.constData() + qint64(i) * elementSize;
            if constexpr (std::is_same_v<T, bool>) {
                values[i] = *at != 0;
            } else {
                std::remove_cv_t<T> v;
                std::memcpy(&v, at, sizeof v);
                if constexpr (std::is_integral_v<T>)
                    v = qFromLittleEndian(v);
                values[i] = v;
            }
        }
        return values;
    }

    FbxValue value()
    {
        const char type = take<char>();
        switch (type) {
        case 'C':
            return take<char>();
        case 'Y':
            return take<qint16>();
        case 'I':
            return take<qint32>();
        case 'L':
            return take<qint64>();
        case 'F':
            return takeFloat();
        case 'D':
            return takeDouble();
        case 'S':
            return takeBytes(take<quint32>());
        case 'R':
            return FbxRaw{takeBytes(take<quint32>())};
        case 'f':
            return array<float>(4);
        case 'd':
            return array<double>(8);
        case 'l':
            return array<qint64>(8);
        case 'i':
            return array<qint32>(4);
        case 'b':
            return array<bool>(1);
        default:
            fail("a value has an unknown type");
        }
    }

    // A record, or false for the null record that closes a list.
    bool record(FbxRecord& out, qint64 limit, int depth = 0)
    {
        if (depth > FbxMaxRecordDepth)
            fail("records are nested deeper than any file of ours");
        const qint64 start = pos;
        // An offset from the start of the file, not a length, which is why it is compared with
        // start and with the parent's end.
        const quint32 end = take<quint32>();
        const quint32 count = take<quint32>();
        const quint32 listLength = take<quint32>();
        const quint8 nameLength = take<quint8>();
        // The null record is 13 zero bytes: three four-byte fields and the name length.
        if (end == 0 && count == 0 && listLength == 0 && nameLength == 0)
            return false;
        if (end <= start || end > limit)
            fail("a record ends outside its parent");
        out.name = takeBytes(nameLength);
        // If end falls inside the header or the name, pos is already past it and the test below
        // fails.
        const qint64 valuesEnd = pos + listLength;
        if (valuesEnd > end)
            fail("a record's values run past its end");
        for (quint32 i = 0; i < count; ++i) {
            // Each value takes at least its type byte, so this also stops a huge count once the
            // list's bytes are used up.
            if (pos >= valuesEnd)
                fail("a record holds fewer values than it counts");
            out.values.push_back(value());
        }
        if (pos != valuesEnd)
            fail("a record's values do not fill their length");
        // Bytes left after the values are a nested list with its own closing null record. A list
        // of nothing but that null record gives no children, the same as no list.
        if (pos < end) {
            for (;;) {
                FbxRecord child;
                if (!record(child, end, depth + 1))
                    break;
                out.children.push_back(std::move(child));
            }
            if (pos != end)
                fail("a record's nested list does not end where the record does");
        }
        return true;
    }

    const QByteArray& bytes;
    qint64 pos = 0;
};

} // namespace

bool FbxBinaryReader::isBinary(const QByteArray& bytes)
{
    // Looks at the 20 text characters only, so a file damaged in the three bytes after them still
    // goes to read() and gets its error there.
    return bytes.startsWith(MAGIC.left(20));
}

FbxRecord FbxBinaryReader::read(const QByteArray& bytes)
{
    if (bytes.size() < HEADER_SIZE || !bytes.startsWith(MAGIC))
        throw FbxReadError("offset 0: not a binary FBX file");
    Decoder decoder(bytes);
    decoder.pos = 23;
    const quint32 version = decoder.take<quint32>();
    // From 7.5 on, record headers have 64-bit fields, which record() does not read.
    if (version < 7000 || version >= 7500)
        decoder.fail("the version is not one of 7.0 to 7.4");
    FbxRecord document;
    for (;;) {
        FbxRecord record;
        if (!decoder.record(record, bytes.size()))
            break;
        document.children.push_back(std::move(record));
    }
    // The footer: its id, zeros to a 16-byte boundary (16 when already on one), the version, 120 zeros, the closing bytes.
    const qint64 padded = decoder.pos + 20 + (16 - (decoder.pos + 20) % 16);
    // With pos at 1000, 1020 goes up to 1024 and the file must be 1164 bytes long. With pos at
    // 1004, 1024 is already on a boundary, so padded is 1040.
    if (bytes.size() != padded + 4 + 120 + 16)
        decoder.fail("the footer has the wrong length");
    decoder.pos = padded;
    if (decoder.take<quint32>() != version)
        decoder.fail("the footer's version differs from the header's");
    if (bytes.mid(int(padded + 4), 120) != QByteArray(120, '\0') || !bytes.endsWith(FOOTER_END))
        decoder.fail("the footer's closing bytes are wrong");
    return document;
}
