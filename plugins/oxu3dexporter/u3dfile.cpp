/*
 * Collects blocks in two lists, declarations and continuations, and writes them after the header.
 * Sizes are known only once a block's content is out, so each block is written with zero sizes and
 * patched by seeking back; the header's totals are patched at the very end. A stack of frames, one
 * per block being written, gathers those sizes, and count passes the bytes of nested blocks on to
 * the blocks around them.
 */
#include "u3dfile.h"

#include "u3dbitstream.h"
#include "u3dio.h"
#include "u3dpriorityupdate.h"

#include <QtEndian>

namespace {

constexpr quint32 g_headerSizesOffset = 20;
constexpr quint64 g_largestFile = 0xFFFFFFFFull;

template <typename T> QByteArray littleEndian(T value)
{
    QByteArray bytes(int(sizeof(T)), '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

U3DFile::U3DFile() = default;
U3DFile::~U3DFile() = default;

// Repeated requests for "a" give "a", "a_1", "a_2"; suffixed names are recorded too, so they
// cannot be handed out twice.
QByteArray U3DFile::uniqueName(const QByteArray& base)
{
    QByteArray name = base;
    for (quint32 n = 1; m_names.contains(name); ++n)
        name = base + '_' + QByteArray::number(n);
    m_names.append(name);
    return name;
}

void U3DFile::addDeclaration(std::unique_ptr<U3DBlock> block)
{
    // The list opens with a single priority update of 0, added with the first declaration.
    if (!m_declarations.first)
        m_declarations.append(std::make_unique<U3DPriorityUpdate>(0));
    m_declarations.append(std::move(block));
}

void U3DFile::addContinuation(std::unique_ptr<U3DBlock> block)
{
    // Every continuation gets its own priority update just before it, with the number rising in
    // the order of the calls.
    m_continuations.append(std::make_unique<U3DPriorityUpdate>(m_nextPriority++));
    m_continuations.append(std::move(block));
}

int U3DFile::writeTo(U3DIO* io)
{
    m_io = io;
    m_byteCount = 0;
    m_declarationSize = 0;
    m_frames.clear();
    m_compressed = !m_header.noCompression();

    int result = writeBlock(m_header);
    if (result == 0)
        result = writeChain(m_declarations.first.get());
    // Taken between the two chains, so it covers the header and all declarations.
    m_declarationSize = quint32(m_byteCount);
    if (result == 0)
        result = writeChain(m_continuations.first.get());
    // When a block reports an error of its own the header is still patched, but that first error
    // is the one returned. After an I/O failure the patch is skipped.
    if (result != ioFailure) {
        int patched = checkedResult(m_io->seek(g_headerSizesOffset));
        if (patched == 0)
            patched = checkedResult(m_io->writeBytes(littleEndian<quint32>(m_declarationSize).constData(), 4));
        if (patched == 0)
            patched = checkedResult(m_io->writeBytes(littleEndian<quint64>(m_byteCount).constData(), 8));
        if (result == 0)
            result = patched;
    }
    m_io = nullptr;
    return result;
}

int U3DFile::writeChain(U3DBlock* first)
{
    for (U3DBlock* block = first; block; block = block->next())
        if (const int result = writeBlock(*block))
            return result;
    return 0;
}

int U3DFile::writeBlock(U3DBlock& block)
{
    Frame frame;
    frame.start = m_io->tell();
    m_frames.push_back(frame);
    // Type, data size and meta data size, 4 bytes each; the zeros hold the places of the sizes.
    QByteArray head = littleEndian<quint32>(block.type());
    head += littleEndian<quint32>(0);
    head += littleEndian<quint32>(0);
    int result = writeRaw(head);
    if (result == 0)
        result = writeSection(block, Mode::Data);
    if (result == 0 && block.hasMetaData())
        result = writeSection(block, Mode::MetaData);
    if (result == 0) {
        // Read back from the stack because `frame` is only the copy made before the sizes were
        // known.
        const Frame done = m_frames.back();
        const quint32 end = m_io->tell();
        QByteArray sizes = littleEndian<quint32>(done.dataSize) + littleEndian<quint32>(done.metaDataSize);
        // Steps over the type to the two sizes, then returns to the end so that the next block
        // follows on.
        result = checkedResult(m_io->seek(done.start + 4));
        if (result == 0)
            result = checkedResult(m_io->writeBytes(sizes.constData(), quint32(sizes.size())));
        if (result == 0)
            result = checkedResult(m_io->seek(end));
    }
    m_frames.pop_back();
    return result;
}

int U3DFile::writeSection(U3DBlock& block, Mode mode)
{
    // A new stream for each section, so no learned frequencies carry over from one to the next.
    U3DBitStream stream(m_io, m_compressed);
    const int written = mode == Mode::Data ? block.writeData(stream) : block.writeMetaData(stream);
    if (written != 0)
        return written;
    // The last word reaches the sink only in flush, so its result can be checked only afterwards.
    const U3DBitStream::Sizes sizes = stream.flush();
    if (const int result = checkedResult(stream.sinkResult()))
        return result;
    Frame& own = m_frames.back();
    U3DBlock* nested = mode == Mode::Data ? block.firstNested() : nullptr;
    // Nested blocks follow the padded own data and count in the data size.
    const quint32 ownSize = nested ? sizes.padded : sizes.unpadded;
    (mode == Mode::Data ? own.dataSize : own.metaDataSize) += ownSize;
    own.mode = Mode::None;
    count(sizes.padded);
    if (m_byteCount > g_largestFile)
        return ioFailure;
    if (nested) {
        own.mode = Mode::Data;
        const int result = writeChain(nested);
        // Nested blocks push frames of their own, which may move the stack's storage, so `own`
        // must not be used any more. With 10 bytes of own data padded to 12 and 20 nested bytes,
        // the data size is now 32.
        m_frames.back().mode = Mode::None;
        return result;
    }
    return 0;
}

int U3DFile::writeRaw(const QByteArray& bytes)
{
    if (const int result = checkedResult(m_io->writeBytes(bytes.constData(), quint32(bytes.size()))))
        return result;
    count(quint32(bytes.size()));
    return 0;
}

void U3DFile::count(quint32 bytes)
{
    // The innermost frame is left out because its block sets its own sizes, and its 12-byte head
    // belongs to neither of them.
    m_byteCount += bytes;
    // Every frame but the block's own one, by its mode.
    for (size_t i = 0; i + 1 < m_frames.size(); ++i) {
        Frame& frame = m_frames[i];
        if (frame.mode == Mode::Data)
            frame.dataSize += bytes;
        else if (frame.mode == Mode::MetaData)
            frame.metaDataSize += bytes;
    }
}

// Folds every sink error into one code, which lets writeTo tell I/O failures from errors a block
// returns.
int U3DFile::checkedResult(int result) const
{
    return result == 0 ? 0 : ioFailure;
}
