#pragma once

#include "u3dcontextmanager.h"

#include <QByteArray>
#include <QtGlobal>

class U3DIO;
class U3DString;

// Encodes the values of one block section with the format's arithmetic
// coder and hands every finished 32-bit word straight to the sink.
// Uncompressed values go through the fixed 8-bit context, so a section of
// them alone holds exactly their little-endian bytes.
class U3DBitStream {
public:
    U3DBitStream(U3DIO* sink, bool compressed);

    void writeU8(quint8 value);
    void writeU16(quint16 value);
    void writeU32(quint32 value);
    void writeI32(qint32 value) { writeU32(quint32(value)); }
    void writeU64(quint64 value);
    void writeF32(float value);
    void writeF64(double value);
    void writeString(const U3DString& text);
    void writeString(const QByteArray& bytes);
    // Adaptive contexts escape to the uncompressed form and then learn the
    // value; static contexts code values below their range.
    void writeCompressedU32(quint32 context, quint32 value);

    // Starts the next value on a 32-bit boundary. The coder keeps its
    // interval, so this is for sections whose values so far were all plain.
    void pad();

    struct Sizes {
        quint32 unpadded = 0;
        quint32 padded = 0;
    };
    // Ends the section: carries the coder's pending bits out and pads it to a
    // multiple of 4 bytes.
    Sizes flush();

    // The first failure the sink reported, 0 while there is none.
    int sinkResult() const { return m_sinkResult; }

private:
    // Codes a symbol; false when it had to be escaped.
    bool writeSymbol(quint32 context, quint32 symbol);
    void emitBit(quint32 bit);
    void emitByte(quint8 value);
    void writeWord();

    bool m_compressed;
    bool m_compressedUsed = false;
    quint32 m_high = 0xFFFF;
    quint32 m_low = 0;
    int m_underflow = 0;
    quint32 m_bitBuffer = 0;
    int m_bitCount = 0;
    quint32 m_bytesWritten = 0;
    int m_sinkResult = 0;
    U3DContextManager m_contexts;
    U3DIO* m_sink;
};
