#pragma once

#include "u3dblocklist.h"
#include "u3dheaderblock.h"
#include "u3dstringlist.h"

#include <QByteArray>
#include <QtGlobal>

#include <memory>
#include <vector>

class U3DIO;

// Collects blocks into the declaration and the continuation section and
// writes them with their sizes behind the file header.
class U3DFile {
public:
    // The result of a write that the sink refused or that would pass the
    // 32-bit positions of the format.
    static constexpr int ioFailure = 512;

    U3DFile();
    virtual ~U3DFile();
    U3DFile(const U3DFile&) = delete;
    U3DFile& operator=(const U3DFile&) = delete;

    // Returns 0, or the first non-zero result of a block or of the sink.
    virtual int writeTo(U3DIO* io);

    // `base` if no name handed out before equals it, else the first free
    // `base`_1, `base`_2 ...; the name is then taken.
    QByteArray uniqueName(const QByteArray& base);
    // The first declaration is preceded by priority update 0.
    void addDeclaration(std::unique_ptr<U3DBlock> block);
    // Each continuation is preceded by a priority update of its own (1, 2, 3 ...).
    void addContinuation(std::unique_ptr<U3DBlock> block);

    U3DHeaderBlock& header() { return m_header; }

private:
    enum class Mode { None, Data, MetaData };
    struct Frame {
        quint32 start = 0;
        Mode mode = Mode::None;
        quint32 dataSize = 0;
        quint32 metaDataSize = 0;
    };

    int writeChain(U3DBlock* first);
    int writeBlock(U3DBlock& block);
    int writeSection(U3DBlock& block, Mode mode);
    int writeRaw(const QByteArray& bytes);
    // Adds written bytes to the file's count and to the enclosing frames.
    void count(quint32 bytes);
    int checkedResult(int result) const;

    U3DHeaderBlock m_header;
    U3DBlockList m_declarations;
    U3DBlockList m_continuations;
    U3DStringList m_names;
    quint64 m_byteCount = 0;
    quint32 m_declarationSize = 0;
    std::vector<Frame> m_frames;
    bool m_compressed = true;
    quint32 m_nextPriority = 1;
    U3DIO* m_io = nullptr;
};
