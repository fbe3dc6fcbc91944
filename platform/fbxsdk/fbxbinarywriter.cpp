/*
 * Encodes a record tree as the binary form of the format: a header, the records, a closing null
 * record and a footer. Encoder appends to a single byte array and comes back to fill in lengths
 * and offsets once a record is complete. An error only sets its failed flag and the writing goes
 * on, so write checks the flag at the end and returns an empty array instead of a partial file.
 */
#include "fbxbinarywriter.h"

#include <QtEndian>

#include <cstring>
#include <type_traits>

#include <zlib.h>

namespace {

const char MAGIC[] = "Kaydara FBX Binary  ";
// The footer's fixed parts, as other writers of the format write them.
const char FOOTER_ID[] = "\xfa\xbc\xab\x09\xd0\xc8\xd4\x66\xb1\x76\xfb\x83\x1c\xf7\x26\x7e";
const char FOOTER_END[] = "\xf8\x5a\x8c\x6a\xde\xf5\xd9\x7e\xec\xe9\x0c\xe3\x75\x8f\x29\x0b";
// An all-zero record header: three 32-bit fields and the name's length byte, 3 * 4 + 1 = 13.
constexpr int NULL_RECORD_SIZE = 13;

// Offsets are taken from the size of the output array, so that array must hold the file from its
// first byte.
class Encoder {
public:
    explicit Encoder(QByteArray& out) : out(out) {}
    bool failed = false;

    template <class T> void put(T value)
    {
        const T little = qToLittleEndian(value);
        out.append(reinterpret_cast<const char*>(&little), sizeof little);
    }
    void putDouble(double value)
    {
        // The bits are copied into an integer so that the byte order is changed on an integer and
        // not on a floating-point value.
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        put(bits);
    }
    void putFloat(float value)
    {
        quint32 bits;
        std::memcpy(&bits, &value, sizeof bits);
        put(bits);
    }
    // Takes a position and not a pointer, because appending may have moved the buffer since the
    // field was reserved. A value beyond 32 bits cannot be stored and fails the whole document.
    void patch32(int at, quint64 value)
    {
        if (value > 0xffffffffu) {
            failed = true;
            return;
        }
        const quint32 little = qToLittleEndian(quint32(value));
        std::memcpy(out.data() + at, &little, 4);
    }

    template <class T> void putArray(const std::vector<T>& values)
    {
        QByteArray raw;
        raw.reserve(int(values.size() * (std::is_same_v<T, bool> ? 1 : sizeof(T))));
        for (const T& v : values) {
            if constexpr (std::is_same_v<T, bool>) {
                // One byte per flag, whatever size the platform gives bool.
                raw.append(char(v ? 1 : 0));
            } else if constexpr (std::is_same_v<T, double>) {
                quint64 bits;
                std::memcpy(&bits, &v, sizeof bits);
                bits = qToLittleEndian(bits);
                raw.append(reinterpret_cast<const char*>(&bits), 8);
            } else if constexpr (std::is_same_v<T, float>) {
                quint32 bits;
                std::memcpy(&bits, &v, sizeof bits);
                bits = qToLittleEndian(bits);
                raw.append(reinterpret_cast<const char*>(&bits), 4);
            } else {
                const T little = qToLittleEndian(v);
                raw.append(reinterpret_cast<const char*>(&little), sizeof little);
            }
        }
        // The element count comes first, then the encoding (1 for compressed, 0 for plain), the
        // byte length of the data, and the data.
        put(quint32(values.size()));
        // Data of exactly the threshold size stays plain.
        if (raw.size() > FbxBinaryWriter::CompressionThreshold) {
            // Holds the room available going in and the packed length coming out, which is why the
            // length is written only after the call.
            uLongf size = compressBound(uLong(raw.size()));
            QByteArray packed(int(size), Qt::Uninitialized);
            if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()),
                          uLong(raw.size()), FbxBinaryWriter::CompressionLevel) != Z_OK) {
                failed = true;
                return;
            }
            put(quint32(1));
            put(quint32(size));
            out.append(packed.constData(), int(size));
        } else {
            put(quint32(0));
            put(quint32(raw.size()));
            out.append(raw);
        }
    }

    void putValue(const FbxValue& value)
    {
        // The type code precedes the value and tells a reader how to take the bytes that follow.
        out.append(fbxTypeCode(value));
        std::visit(
            [this](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, char>) {
                    out.append(v);
                } else if constexpr (std::is_same_v<T, double>) {
                    putDouble(v);
                } else if constexpr (std::is_same_v<T, float>) {
                    putFloat(v);
                } else if constexpr (std::is_integral_v<T>) {
                    put(v);
                } else if constexpr (std::is_same_v<T, QByteArray>) {
                    put(quint32(v.size()));
                    out.append(v);
                } else if constexpr (std::is_same_v<T, FbxRaw>) {
                    put(quint32(v.bytes.size()));
                    out.append(v.bytes);
                } else {
                    putArray(v);
                }
            },
            value);
    }

    void putRecord(const FbxRecord& record)
    {
        // The name's length is stored in a single byte.
        if (record.name.size() > 255) {
            failed = true;
            return;
        }
        const int start = out.size();
        put(quint32(0)); // end offset, patched below
        put(quint32(record.values.size()));
        put(quint32(0)); // value-list length, patched below
        out.append(char(record.name.size()));
        out.append(record.name);
        const int valuesStart = out.size();
        for (const FbxValue& value : record.values)
            putValue(value);
        // The third header field, 8 bytes in; it counts the values alone, without the name or the
        // children.
        patch32(start + 8, quint64(out.size() - valuesStart));
        // The null record marks the end of the nested list. A record without values gets it even
        // when it has no children.
        if (!record.children.empty() || record.values.empty()) {
            for (const FbxRecord& child : record.children)
                putRecord(child);
            out.append(QByteArray(NULL_RECORD_SIZE, '\0'));
        }
        // The end offset is absolute and includes the children and their null record, so it can be
        // set only now.
        patch32(start, quint64(out.size()));
    }

private:
    QByteArray& out;
};

} // namespace

QByteArray FbxBinaryWriter::write(const FbxRecord& document, int version)
{
    QByteArray out;
    Encoder encoder(out);
    out.append(MAGIC, int(sizeof MAGIC)); // with its terminating zero
    out.append("\x1a\x00", 2);
    encoder.put(quint32(version));
    for (const FbxRecord& record : document.children)
        encoder.putRecord(record);
    out.append(QByteArray(NULL_RECORD_SIZE, '\0'));

    // The explicit 16 leaves out the zero that the string literal adds.
    out.append(FOOTER_ID, 16);
    out.append(QByteArray(4, '\0'));
    // Zeros up to a 16-byte boundary; a full 16 when already on one.
    const int padding = 16 - out.size() % 16;
    // At 50 bytes 14 zeros follow, at 48 a full 16.
    out.append(QByteArray(padding, '\0'));
    encoder.put(quint32(version));
    out.append(QByteArray(120, '\0'));
    out.append(FOOTER_END, 16);
    if (encoder.failed)
        return QByteArray();
    return out;
}
