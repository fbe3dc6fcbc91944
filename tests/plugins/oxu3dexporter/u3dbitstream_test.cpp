/*
 * Feeds lists of typed values to the U3D bit stream writer and has a decoder read them back. A
 * test builds sections out of `Write` records; `encode` runs them through the writer and notes,
 * for the decoder, where each section lies and what kinds to read. `expectDecodedValues` then
 * compares the decoder's JSON with what `expectedOf` derives from the same records. A round trip
 * alone would miss a mistake shared by both sides, so other tests compare the bytes themselves.
 */
#include "u3dbitstream.h"

#include "oxu3dtools.h"
#include "u3dmemoryio.h"
#include "u3dstring.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <random>

namespace {

// One value written to a stream and read back by the decoder.
struct Write {
    // The order matters: `readOf` uses the kind as an index into its name table, and the random
    // test casts a number from 0 to 9 to it. A new kind has to be added in all those places.
    enum Kind { U8, U16, U32, I32, U64, F32, F64, Str, Compressed, Pad };
    // One record serves all kinds. Integers use `value`, floats `real`, strings `text`, and only
    // compressed writes use `context`.
    Write(Kind kind, quint64 value = 0, quint32 context = 0, double real = 0, QByteArray text = {})
        : kind(kind), value(value), context(context), real(real), text(std::move(text))
    {
    }
    Kind kind;
    quint64 value;
    quint32 context;
    double real;
    QByteArray text;
};

Write compressed(quint32 context, quint32 value)
{
    return Write(Write::Compressed, value, context);
}

void apply(U3DBitStream& stream, const Write& write)
{
    switch (write.kind) {
    case Write::U8:
        stream.writeU8(quint8(write.value));
        break;
    case Write::U16:
        stream.writeU16(quint16(write.value));
        break;
    case Write::U32:
        stream.writeU32(quint32(write.value));
        break;
    case Write::I32:
        // The first cast keeps the low 32 bits and the second reads them as signed, so 0xFFFFFFFE
        // is written as -2.
        stream.writeI32(qint32(quint32(write.value)));
        break;
    case Write::U64:
        stream.writeU64(write.value);
        break;
    case Write::F32:
        stream.writeF32(float(write.real));
        break;
    case Write::F64:
        stream.writeF64(write.real);
        break;
    case Write::Str:
        stream.writeString(U3DString(write.text));
        break;
    case Write::Compressed:
        stream.writeCompressedU32(write.context, quint32(write.value));
        break;
    case Write::Pad:
        stream.pad();
        break;
    }
}

QString readOf(const Write& write)
{
    static const char* const kinds[] = {"u8", "u16", "u32", "i32", "u64", "f32", "f64", "str", "cu32", "pad"};
    if (write.kind == Write::Compressed)
        return QStringLiteral("cu32:%1").arg(write.context);
    return QString::fromLatin1(kinds[write.kind]);
}

// Has to narrow a value just as `apply` does, or a correct stream would seem wrong. JSON numbers
// are doubles, exact for integers only up to 2^53, so a U64 is compared as a decimal string.
QJsonValue expectedOf(const Write& write)
{
    switch (write.kind) {
    case Write::I32:
        return double(qint32(quint32(write.value)));
    case Write::U64:
        return QString::number(write.value);
    case Write::F32:
        // Goes through float first, because the stream holds only 32 bits and most doubles lose
        // digits there.
        return double(float(write.real));
    case Write::F64:
        return write.real;
    case Write::Str:
        return QString::fromLatin1(write.text);
    case Write::Pad:
        // Padding yields no value, but a null keeps its place so that the later indices still
        // match.
        return QJsonValue();
    case Write::U8:
        return double(quint8(write.value));
    case Write::U16:
        return double(quint16(write.value));
    default:
        return double(quint32(write.value));
    }
}

struct Section {
    bool compressed = true;
    std::vector<Write> writes;
};

// Writes each section through a fresh stream into one buffer and describes
// the sections for the decoder.
struct Encoded {
    QByteArray bytes;
    QJsonArray sections;
    std::vector<U3DBitStream::Sizes> sizes;
};

Encoded encode(const std::vector<Section>& sections)
{
    U3DMemoryIO sink;
    Encoded encoded;
    for (const Section& section : sections) {
        // Taken before anything is written, so it marks the section's first byte in the shared
        // buffer.
        const quint32 offset = sink.tell();
        U3DBitStream stream(&sink, section.compressed);
        QJsonArray reads;
        for (const Write& write : section.writes) {
            apply(stream, write);
            reads.append(readOf(write));
        }
        // Has to come before the description below, which needs the padded size, and before the
        // next section takes its offset.
        encoded.sizes.push_back(stream.flush());
        encoded.sections.append(QJsonObject{{"offset", double(offset)},
                                            {"size", double(encoded.sizes.back().padded)},
                                            {"compressed", section.compressed},
                                            {"reads", reads}});
    }
    encoded.bytes = sink.bytes();
    return encoded;
}

void expectDecodedValues(const std::vector<Section>& sections, const QJsonArray& decoded)
{
    // The counts are asserted first, since the loops index both lists together.
    ASSERT_EQ(decoded.size(), int(sections.size()));
    for (size_t s = 0; s < sections.size(); ++s) {
        const QJsonArray values = decoded[int(s)].toObject()["values"].toArray();
        ASSERT_EQ(values.size(), int(sections[s].writes.size())) << "section " << s;
        // Stops at the first mismatch. What follows in a stream is read from where the previous
        // value ended, so later differences would say little.
        for (size_t w = 0; w < sections[s].writes.size(); ++w)
            ASSERT_EQ(values[int(w)], expectedOf(sections[s].writes[w]))
                << "section " << s << ", value " << w << " (" << readOf(sections[s].writes[w]).toStdString() << ")";
    }
}

// Bits worked out by hand from the coder's interval arithmetic, so that the
// encoder and the decoder cannot agree on a wrong coder.
struct HandEncoding {
    const char* name;
    Section section;
    QByteArray bytes;
    // Bytes in use before the section is filled up to a multiple of four, as in 3 of the 4 bytes
    // in the first case.
    quint32 unpadded;
};

TEST(U3DBitStream, WritesAndDecodesHandComputedBits)
{
    // Context 1026 has range 2, so the value 1 costs one bit. With the trailing 32-bit zero that
    // is 33 bits, or 5 bytes, padded to 8. An escaped 5 takes 32 bits plus the same trailing word,
    // exactly 8 bytes. Context 1027 has range 3, and its value 1 covers the middle third of the
    // interval. That straddles the half, so the first bit stays undecided until the next value is
    // coded.
    const HandEncoding cases[] = {
        {"uncompressed bytes are the values' little-endian bytes",
         {true, {{Write::U8, 0xA5}, {Write::U16, 0x1234}}},
         QByteArray::fromHex("a5341200"),
         3},
        {"a static context codes one bit, the trailing zero carries it out",
         {true, {compressed(1026, 1)}},
         QByteArray::fromHex("0100000000000000"),
         5},
        {"an escape costs no bits and the value follows plainly",
         {true, {compressed(1, 5)}},
         QByteArray::fromHex("0500000000000000"),
         8},
        {"pending underflow bits come out after the next decided bit",
         {true, {compressed(1027, 1)}},
         QByteArray::fromHex("aaaa000000000000"),
         5},
        {"without compression a compressed write is a plain value",
         {false, {compressed(1, 5)}},
         QByteArray::fromHex("05000000"),
         4},
    };
    for (const HandEncoding& hand : cases) {
        SCOPED_TRACE(hand.name);
        const Encoded encoded = encode({hand.section});
        EXPECT_EQ(encoded.bytes.toHex(), hand.bytes.toHex());
        EXPECT_EQ(encoded.sizes[0].unpadded, hand.unpadded);
        EXPECT_EQ(encoded.sizes[0].padded, quint32(hand.bytes.size()));

        QJsonArray sections = encoded.sections;
        // Decodes the bytes worked out by hand, not the encoder's output, so the decoder is tested
        // on its own too.
        expectDecodedValues({hand.section}, oxtest::decodeU3DSections(hand.bytes, sections));
    }
}

TEST(U3DBitStream, SectionsDecodeValueByValue)
{
    // The string "chain" takes 2 length bytes and 5 characters, 7 in all, so the pad has a byte to
    // fill before the U32. Repeated values on context 1 meet it both before and after it has seen
    // them. The static contexts get their lowest and highest symbols, such as 0 and 7 for range 8.
    // Context 0x43FF is one past the largest static context used in the random test.
    const std::vector<Section> sections = {
        {true,
         {{Write::U8, 0},
          {Write::U8, 255},
          {Write::U16, 0xBEEF},
          {Write::U32, 0xDEADBEEF},
          {Write::I32, 0xFFFFFFFE},
          {Write::U64, 0x0123456789ABCDEFull}}},
        {true,
         {{Write::F32, 0, 0, -1.5},
          {Write::F64, 0, 0, 3.141592653589793},
          {Write::Str, 0, 0, 0, "Box_1"},
          {Write::Str, 0, 0, 0, ""}}},
        {true, {{Write::Str, 0, 0, 0, "chain"}, {Write::Pad}, {Write::U32, 3}}},
        {true,
         {compressed(1, 2), compressed(1, 2), compressed(1, 0), compressed(1, 2), compressed(1, 0xFFFFFFFF),
          compressed(1, 0xFFFFFFFF), compressed(1, 0xFFFE), compressed(1, 0xFFFE)}},
        {true,
         {compressed(1024 + 8, 7), compressed(1024 + 8, 0), compressed(1024 + 0x3FFE, 0x3FFD), compressed(0x43FF, 9),
          compressed(0, 9)}},
        {false, {compressed(1, 4), compressed(1, 4), compressed(1030, 5)}},
    };
    const Encoded encoded = encode(sections);
    expectDecodedValues(sections, oxtest::decodeU3DSections(encoded.bytes, encoded.sections));
}

TEST(U3DBitStream, SectionsEndAsTheirContentsRequire)
{
    // An empty section writes nothing at all.
    Encoded empty = encode({Section{}});
    EXPECT_TRUE(empty.bytes.isEmpty());
    EXPECT_EQ(empty.sizes[0].unpadded, 0u);
    EXPECT_EQ(empty.sizes[0].padded, 0u);

    // Uncompressed values only: their bytes, zero padded, no trailing word.
    const Encoded plain = encode({{true, {{Write::U32, 0x04030201}, {Write::U16, 0x0605}, {Write::U8, 7}}}});
    EXPECT_EQ(plain.bytes.toHex(), QByteArray("0102030405060700"));
    // 4 + 2 + 1 = 7 bytes, filled up to 8 by one zero.
    EXPECT_EQ(plain.sizes[0].unpadded, 7u);
}

TEST(U3DBitStream, AdaptiveContextsEscapeOnceAndStaticOnesNever)
{
    // The value 3 is new at index 0 and 0 is new at index 2, so these two escape. The writes at 1,
    // 3 and 4 repeat known values and are coded.
    std::vector<Write> shading = {compressed(1, 3), compressed(1, 3), compressed(1, 0), compressed(1, 3), compressed(1, 0)};
    std::vector<Write> indices;
    for (quint32 i = 0; i < 200; ++i)
        indices.push_back(compressed(1024 + 5, i % 5));
    const std::vector<Section> sections = {{true, shading}, {true, indices}};
    const Encoded encoded = encode(sections);
    const QJsonArray decoded = oxtest::decodeU3DSections(encoded.bytes, encoded.sections);
    ASSERT_EQ(decoded.size(), 2);
    EXPECT_EQ(decoded[0].toObject()["escaped"].toArray(), (QJsonArray{0, 2}));
    EXPECT_EQ(decoded[1].toObject()["escaped"].toArray(), QJsonArray());
    // Five equally likely values take about 2.3 bits each, far below 32.
    EXPECT_LT(decoded[1].toObject()["bits"].toInt(), 200 * 3);
    expectDecodedValues(sections, decoded);
}

TEST(U3DBitStream, ValuesOutsideAStaticRangeAreWrittenPlainly)
{
    // Range 0 and values not below the range would divide by zero or code
    // a symbol the context does not have.
    const std::pair<quint32, quint32> cases[] = {{1024, 0}, {1024, 7}, {1024 + 5, 5}, {1024 + 5, 900}};
    for (const auto& [context, value] : cases) {
        SCOPED_TRACE(testing::Message() << "context " << context << ", value " << value);
        const Encoded written = encode({{true, {compressed(context, value)}}});
        // The second U32 stands for the trailing zero word that a compressed write brings with it.
        // A section of plain values gets none, so without it the two would differ in length.
        const Encoded plain = encode({{true, {{Write::U32, value}, {Write::U32, 0}}}});
        EXPECT_EQ(written.bytes.toHex(), plain.bytes.toHex());
    }
}

TEST(U3DBitStream, RandomSequencesRoundTrip)
{
    // A fixed seed makes the generator give the same numbers on every run, so a failing section
    // can be reproduced.
    std::mt19937 random(20261229);
    // Gives 0 to n - 1. `n` must be at least 1, as 0 - 1 wraps round to the largest 32-bit number.
    auto below = [&random](quint32 n) { return quint32(std::uniform_int_distribution<quint32>(0, n - 1)(random)); };
    std::vector<Section> sections;
    for (int s = 0; s < 3000; ++s) {
        Section section;
        // About one section in eight is uncompressed. A length of 0 can come up as well, so empty
        // sections are mixed in among the others.
        section.compressed = below(8) != 0;
        const quint32 length = below(40);
        bool anyCompressed = false;
        for (quint32 w = 0; w < length; ++w) {
            auto kind = Write::Kind(below(10));
            // Padding keeps the coder's interval: it is only used, as in a
            // modifier chain, before any compressed value.
            if (kind == Write::Pad && anyCompressed)
                kind = Write::U8;
            anyCompressed = anyCompressed || kind == Write::Compressed;
            // All fields get random content whatever the kind; `apply` and `expectedOf` cut the 64
            // bits down to the width they need.
            Write write(kind, (quint64(random()) << 32) | random(), 0, std::uniform_real_distribution<double>(-1e6, 1e6)(random));
            if (kind == Write::Str)
                for (quint32 c = below(12); c > 0; --c)
                    write.text.append(char('a' + below(26)));
            if (kind == Write::Compressed) {
                const quint32 choice = below(4);
                if (choice == 0) {
                    // Adaptive contexts 1 to 1022. Half of the values are any 32-bit number, which
                    // will mostly be new to the context, and the rest lie in 0 to 5, where repeats
                    // are likelier.
                    write.context = 1 + below(1022);
                    write.value = below(2) ? quint32(write.value) : below(6);
                } else if (choice == 1) {
                    // Three contexts with four values between them repeat soon, so this branch
                    // mainly tests coding of symbols already learned.
                    write.context = 1 + below(3);
                    write.value = below(4);
                } else {
                    // Ranges run from 1 to 16 or from 1 to 0x3FFE. As the value is drawn below the
                    // range, it is a symbol the context has; with range 1 it can only be 0.
                    const quint32 range = 1 + below(choice == 2 ? 16 : 0x3FFE);
                    write.context = 1024 + range;
                    write.value = below(range);
                }
            }
            section.writes.push_back(write);
        }
        sections.push_back(section);
    }
    // One long section drives an adaptive context through its halving.
    Section learning;
    // About three writes in four fall in 0 to 2 and the others are spread over 0 to 299, so the
    // context learns a few frequent symbols and a long tail of rare ones.
    for (int w = 0; w < 20000; ++w)
        learning.writes.push_back(compressed(7, below(4) == 0 ? below(300) : below(3)));
    sections.push_back(learning);

    // The sections share one buffer and are decoded in one call, so a wrong offset or size in any
    // of them shows up as well.
    const Encoded encoded = encode(sections);
    expectDecodedValues(sections, oxtest::decodeU3DSections(encoded.bytes, encoded.sections));
}

} // namespace
