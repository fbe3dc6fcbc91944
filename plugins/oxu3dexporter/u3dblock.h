#pragma once

#include "u3d.h"
#include "u3dmetadata.h"

#include <QtGlobal>

#include <memory>

class U3DBitStream;

// The base of every block: its type, its meta data and the link to the next
// block of the list it is in. The first block of a list owns the list.
class U3DBlock : public U3D {
public:
    explicit U3DBlock(quint32 type) : m_type(type) {}
    ~U3DBlock() override;
    U3DBlock(const U3DBlock&) = delete;
    U3DBlock& operator=(const U3DBlock&) = delete;

    quint32 type() const { return m_type; }

    // Both return 0 for success.
    virtual int writeData(U3DBitStream& stream) = 0;
    virtual int writeMetaData(U3DBitStream& stream);
    // The first block this one contains, if it contains any.
    virtual U3DBlock* firstNested() const { return nullptr; }

    void addMetaData(const U3DString& key, const U3DString& value, const std::array<bool, 8>& flags = {});
    bool hasMetaData() const { return m_metaData != nullptr; }

    U3DBlock* next() const { return m_next.get(); }
    void setNext(std::unique_ptr<U3DBlock> next) { m_next = std::move(next); }

private:
    quint32 m_type;
    std::unique_ptr<U3DMetaData> m_metaData;
    std::unique_ptr<U3DBlock> m_next;
};
