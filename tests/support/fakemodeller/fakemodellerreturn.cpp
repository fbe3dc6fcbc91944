/*
 * Turns a record from the bridge into the form a modeller sends back, in one pass from front to
 * back: Parser reads a field and Writer appends it, changed or not. returnedRecord() goes through
 * label, vertices, texture coordinates, materials, faces and closing text in that order, and each
 * helper must consume exactly its own part, since the next starts where it stopped. Environment
 * variables rename the object, move vertices or damage the result on purpose. A read past the end
 * throws, which returnedRecord() reports as false with the reason.
 */
#include "fakemodellerreturn.h"

#include "boundedbytes.h"
#include "fakemodellerblock.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace fakemodeller {
namespace {

// Reads the bridge's record, each read inside the block.
class Parser : public BoundedBytes {
public:
    using BoundedBytes::BoundedBytes;
    uint32_t u32() { return word(take(4)); }
    float f32()
    {
        const uint32_t bits = u32();
        float value;
        std::memcpy(&value, &bits, 4);
        return value;
    }
    std::string text()
    {
        const uint32_t length = u32();
        // take() checks the length before the string is built, so an absurd length throws instead
        // of allocating.
        return std::string(reinterpret_cast<const char*>(take(length)), length);
    }
};

// Appends to a vector it only refers to, which must outlive it. Numbers go out low byte first
// through setWord(), as word() reads them.
class Writer {
public:
    explicit Writer(std::vector<unsigned char>& out) : out(out) {}
    void bytes(const void* from, size_t count)
    {
        const auto* begin = static_cast<const unsigned char*>(from);
        out.insert(out.end(), begin, begin + count);
    }
    void u8(unsigned char value) { out.push_back(value); }
    void u32(uint32_t value)
    {
        unsigned char at[4];
        setWord(at, value);
        bytes(at, 4);
    }
    void f32(float value)
    {
        uint32_t bits;
        std::memcpy(&bits, &value, 4);
        u32(bits);
    }
    void text(const std::string& value)
    {
        u32(uint32_t(value.size()));
        bytes(value.data(), value.size());
    }
    size_t size() const { return out.size(); }
    std::vector<unsigned char>& out;
};

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// FAKEMODELLER_MOVE applied to vertex `index` (modeller units: a tenth of the bridge's).
void move(uint32_t index, float* xyz)
{
    // Entries are separated by semicolons: "0-3:10,0,0" moves vertices 0 to 3 by 1 along x, and
    // "5:0,20,0" moves vertex 5 by 2 along y. Entries of neither form are skipped, and those that
    // cover the same vertex add up.
    std::istringstream moves(environment("FAKEMODELLER_MOVE"));
    std::string entry;
    while (std::getline(moves, entry, ';')) {
        unsigned from = 0, to = 0;
        float dx = 0, dy = 0, dz = 0;
        const bool range = std::sscanf(entry.c_str(), "%u-%u:%f,%f,%f", &from, &to, &dx, &dy, &dz) == 5;
        if (!range && std::sscanf(entry.c_str(), "%u:%f,%f,%f", &from, &dx, &dy, &dz) == 4)
            to = from;
        else if (!range)
            continue;
        if (index >= from && index <= to) {
            xyz[0] += dx * 0.1f;
            xyz[1] += dy * 0.1f;
            xyz[2] += dz * 0.1f;
        }
    }
}

void copyColor(Parser& in, Writer& out)
{
    for (int c = 0; c < 3; ++c)
        out.f32(in.f32());
}

// The sent material (two map paths each, opacity as it is) as a returned one
// (the JPEG copy only, "t" as one minus the opacity).
void copyMaterial(Parser& in, Writer& out)
{
    out.u8(*in.take(1));
    out.text(in.text());
    out.u8(*in.take(1));
    copyColor(in, out);
    // Read only to step over the first path of the pair; the second is the one passed on. The same
    // happens with the pair at the end.
    in.text();
    out.text(in.text());
    out.u8(*in.take(1));
    copyColor(in, out);
    out.u8(*in.take(1));
    out.f32(in.f32());
    out.u8(*in.take(1));
    // An opacity of 0.25 goes back as 0.75.
    out.f32(1.0f - in.f32());
    out.u8(*in.take(1));
    out.f32(in.f32());
    in.text();
    out.text(in.text());
}

// The faces written: the bridge counts faces of a material it does not have
// but leaves them out, so the faces end where the closing text begins.
void copyFaces(Parser& in, Writer& out, uint32_t vertices, const std::string& damage)
{
    const uint32_t counted = in.u32();
    // The count stands before the faces but is known only after the loop, so the faces are
    // collected here first.
    std::vector<unsigned char> written;
    Writer faces(written);
    uint32_t count = 0;
    // If 5 faces are counted but 3 are present, the fourth tag read is really the first byte of
    // the closing text, and 3 is written as the count.
    for (; count < counted; ++count) {
        const unsigned char tag = *in.take(1);
        if (tag != 'T' && tag != 'Q' && tag != 'P') {
            // Gives the byte back, so that the closing text is read from its start.
            --in.position;
            break;
        }
        const uint32_t material = in.u32();
        // Triangles and quads imply their number of corners; only a polygon stores it.
        const uint32_t corners = tag == 'T' ? 3 : tag == 'Q' ? 4 : in.u32();
        const bool first = count == 0;
        faces.u8(first && damage == "tag" ? 'X' : tag);
        faces.u32(material);
        if (first && damage == "tag") {
            // Skips three words of four bytes per corner, so reading stays in step. The damaged
            // face keeps its place in the count but gets no corners.
            in.take(12 * corners);
            continue;
        }
        if (tag == 'P')
            faces.u32(corners);
        for (uint32_t c = 0; c < corners; ++c) {
            const uint32_t vertex = in.u32();
            // The number of vertices is one past the last valid index, so this corner points just
            // outside the list.
            faces.u32(first && c == 0 && damage == "vertex" ? vertices : vertex);
            faces.u32(in.u32());
            faces.u32(in.u32());
        }
    }
    out.u32(count);
    out.bytes(written.data(), written.size());
}

} // namespace

bool returnRequested()
{
    return std::getenv("FAKEMODELLER_RETURN") != nullptr;
}

bool returnedRecord(const unsigned char* at, unsigned size, std::vector<unsigned char>& record, std::string& why)
{
    record.clear();
    Writer out(record);
    Parser in(at, size);
    const std::string damage = environment("FAKEMODELLER_DAMAGE");
    try {
        const std::string label = in.text();
        const std::string rename = environment("FAKEMODELLER_RENAME");
        out.text(rename.empty() ? label : rename);
        const uint32_t vertices = in.u32();
        // A vertex takes 12 bytes, so a larger count cannot fit the record and is refused before
        // the loop starts.
        if (vertices > size / 12)
            throw std::runtime_error("vertices");
        // Only the stated number is damaged; the vertices that follow are the real ones.
        out.u32(damage == "count" ? 0x7fffffffu : vertices);
        for (uint32_t v = 0; v < vertices; ++v) {
            // Braces evaluate from left to right, so the three reads give x, y and z in order.
            float xyz[3] = {in.f32(), in.f32(), in.f32()};
            move(v, xyz);
            for (float value : xyz)
                out.f32(value);
        }
        const uint32_t uvs = in.u32();
        // Besides refusing an impossible count, this keeps 8 * uvs below from overflowing 32 bits.
        if (uvs > size / 8)
            throw std::runtime_error("uvs");
        out.u32(uvs);
        out.bytes(in.take(8 * uvs), 8 * uvs);
        const uint32_t materials = in.u32();
        out.u32(materials);
        for (uint32_t m = 0; m < materials; ++m)
            copyMaterial(in, out);
        copyFaces(in, out, vertices, damage);
        // Reading the closing text proves the record complete up to its end; an empty one is
        // written in its place.
        in.text();
        out.text("");
        return true;
    } catch (const std::exception& error) {
        why = error.what();
        return false;
    }
}

} // namespace fakemodeller
