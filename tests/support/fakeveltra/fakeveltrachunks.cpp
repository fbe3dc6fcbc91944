/*
 * Reads and writes the byte layouts that travel through the channel's data block. A chunk is a
 * tag, a size and its contents, and the size counts from the tag on, so it includes the 8 bytes of
 * the header. describeRecord walks the info, geometry and material chunks in that fixed order with
 * one Reader and turns them into JSON members, while meshChunks and sceneRequest append to a byte
 * vector through the put helpers. Numbers are copied in the machine's own byte order.
 */
#include "fakeveltrachunks.h"

#include "boundedbytes.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace fakeveltra {

namespace {
constexpr int32_t infoTag = 0x63744F62, geometryTag = 0x63744765, materialTag = 0x63744D61;

class Reader : public BoundedBytes {
public:
    using BoundedBytes::BoundedBytes;
    // The bytes are copied instead of read through a cast pointer, because a string of odd length
    // leaves the fields after it unaligned.
    int32_t i32()
    {
        int32_t value;
        std::memcpy(&value, take(4), 4);
        return value;
    }
    double f64()
    {
        double value;
        std::memcpy(&value, take(8), 8);
        return value;
    }
    std::string string()
    {
        const int32_t length = i32();
        // A length of zero or less gives an empty string, and only the length itself is consumed.
        if (length <= 0)
            return std::string();
        return std::string(reinterpret_cast<const char*>(take(uint32_t(length))), size_t(length));
    }
    // A count whose items of `each` bytes are all there.
    uint32_t count(uint32_t each)
    {
        const int32_t n = i32();
        // The product is made in 64 bits so that a huge count cannot wrap around and pass. With 48
        // bytes left and items of 24, a count of 2 passes and 3 throws.
        if (n < 0 || uint64_t(n) * each > remaining())
            throw std::runtime_error("bad count");
        return uint32_t(n);
    }
};

std::string quoted(const std::string& text)
{
    std::string json = "\"";
    // As unsigned char, bytes from 0x80 up pass the test below and UTF-8 text is kept; control
    // characters are dropped.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\')
            json += '\\';
        if (c >= 0x20)
            json += char(c);
    }
    return json + "\"";
}

std::string number(double value)
{
    char text[40];
    // 17 significant digits are enough to get exactly the same double back from the text.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Reads one chunk's header, checks its tag, and at the end whether its size
// field is the bytes it took.
struct Chunk {
    Chunk(Reader& reader, int32_t tag, const char* name, std::string& json) : reader(reader), json(json), name(name)
    {
        // Taken before the tag is read, so that done measures the header too.
        start = reader.position;
        if (reader.i32() != tag)
            throw std::runtime_error(std::string("tag of ") + name);
        said = reader.i32();
    }
    // A wrong size is reported as false and not thrown, so the rest of the record is still
    // described. Call it right after the chunk's last field: an info chunk labelled "ab" takes 8 +
    // 4 + 2 + 12 = 26 bytes. The text starts with a comma, so some member must already be in the
    // JSON.
    void done()
    {
        json += std::string(",\"") + name + "Sized\":" + (int32_t(reader.position - start) == said ? "true" : "false");
    }
    Reader& reader;
    std::string& json;
    const char* name;
    uint32_t start;
    int32_t said;
};

void put(std::vector<unsigned char>& out, const void* bytes, size_t count)
{
    const auto* at = static_cast<const unsigned char*>(bytes);
    out.insert(out.end(), at, at + count);
}
void putI32(std::vector<unsigned char>& out, int32_t value)
{
    put(out, &value, 4);
}
void putString(std::vector<unsigned char>& out, const std::string& text)
{
    putI32(out, int32_t(text.size()));
    put(out, text.data(), text.size());
}
// Starts a chunk; finishChunk fills its size.
size_t startChunk(std::vector<unsigned char>& out, int32_t tag)
{
    const size_t start = out.size();
    putI32(out, tag);
    putI32(out, 0);
    return start;
}
// Measures up to the end of `out`, so it must run before anything of the next chunk is appended.
void finishChunk(std::vector<unsigned char>& out, size_t start)
{
    const int32_t size = int32_t(out.size() - start);
    std::memcpy(out.data() + start + 4, &size, 4);
}
} // namespace

// The result is the inside of a JSON object, without the braces, so that the caller can put
// members of its own around it. When parsing throws, the members gathered so far stay and the
// error is added behind them, which shows how far the record was good.
std::string describeRecord(const unsigned char* data, uint32_t size)
{
    Reader reader(data, size);
    std::string json;
    try {
        Chunk info(reader, infoTag, "info", json);
        json += "\"label\":" + quoted(reader.string());
        json += ",\"index\":" + std::to_string(reader.i32());
        json += ",\"time\":" + std::to_string(reader.i32());
        json += ",\"step\":" + std::to_string(reader.i32());
        info.done();

        Chunk geometry(reader, geometryTag, "geometry", json);
        const uint32_t vertices = reader.count(24);
        json += ",\"vertices\":" + std::to_string(vertices);
        for (uint32_t v = 0; v < vertices; ++v) {
            const double x = reader.f64(), y = reader.f64(), z = reader.f64();
            if (v == 0)
                json += ",\"first\":[" + number(x) + "," + number(y) + "," + number(z) + "]";
        }
        reader.take(24 * reader.count(24));
        reader.take(16 * reader.count(16));
        // The faces themselves come only after the list of names, so their number is kept until
        // that list has been passed.
        const int32_t faces = reader.i32();
        json += ",\"triangles\":" + std::to_string(faces);
        const uint32_t names = reader.count(4);
        for (uint32_t n = 0; n < names; ++n)
            reader.string();
        if (faces < 0)
            throw std::runtime_error("negative face count");
        reader.take(40 * uint32_t(faces));
        geometry.done();

        Chunk materials(reader, materialTag, "material", json);
        json += ",\"unchanged\":" + std::to_string(reader.i32());
        // The smallest material has only empty strings: 4 bytes for the name's length, 76 of
        // values and 8 * 4 for the other lengths, 112 in all.
        const uint32_t count = reader.count(4 + 76 + 32);
        json += ",\"materials\":" + std::to_string(count);
        for (uint32_t m = 0; m < count; ++m) {
            const std::string name = reader.string();
            if (m == 0)
                json += ",\"material\":" + quoted(name);
            reader.take(76);
            for (int s = 0; s < 8; ++s)
                reader.string();
        }
        materials.done();
        // Zero when the record ends exactly with its material chunk.
        json += ",\"rest\":" + std::to_string(reader.remaining());
    } catch (const std::exception& error) {
        json += std::string(json.empty() ? "" : ",") + "\"error\":" + quoted(error.what());
    }
    return json;
}

// The layout differs from the one describeRecord reads: no list of names follows the face count,
// the material chunk starts with its count, and a material has 17 floats, 68 bytes, where a record
// has 76.
std::vector<unsigned char> meshChunks(const std::string& name, const double offset[3], double size)
{
    std::vector<unsigned char> out;
    size_t chunk = startChunk(out, infoTag);
    putString(out, name);
    for (int32_t value : {0, 0, 160})
        putI32(out, value);
    finishChunk(out, chunk);

    chunk = startChunk(out, geometryTag);
    // The corners go round the square, so both triangles below share the diagonal from 0 to 2.
    // With size 10 and offset 1, 2, 3, corner 2 lands at 11, 12, 3.
    const double square[4][3] = {{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}};
    putI32(out, 4);
    for (const auto& corner : square)
        for (int axis = 0; axis < 3; ++axis) {
            const double value = corner[axis] + offset[axis];
            put(out, &value, 8);
        }
    // Two zero counts, where describeRecord reads the counts of its 24-byte and 16-byte items, so
    // no items follow.
    putI32(out, 0);
    putI32(out, 0);
    putI32(out, 2);
    const int32_t triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
    // A triangle is one word and three words for each corner, 4 + 3 * 12 = 40 bytes, the length
    // describeRecord steps over for a face.
    for (const auto& triangle : triangles) {
        putI32(out, 0);
        for (int32_t vertex : triangle) {
            putI32(out, vertex);
            putI32(out, 0);
            putI32(out, -1);
        }
    }
    finishChunk(out, chunk);

    chunk = startChunk(out, materialTag);
    putI32(out, 1);
    putString(out, "fake");
    const float values[17] = {0, 0.2f, 0.6f, 0.9f, 1, 0, 0, 0, 0, 1, 1, 1, 0.5f, 0.5f, 0, 0, 0};
    put(out, values, sizeof values);
    for (int s = 0; s < 8; ++s)
        putString(out, std::string());
    finishChunk(out, chunk);
    return out;
}

// A request has no tag and no size field; the message code sent with it tells the receiver what
// the block holds.
std::vector<unsigned char> sceneRequest(int32_t step, const std::string& path)
{
    std::vector<unsigned char> out;
    putI32(out, step);
    putString(out, path);
    return out;
}

} // namespace fakeveltra
