/*
 * Keeps a block's meta data as a linked list in the order added and writes it as a count followed
 * by the entries.
 */
#include "u3dblock.h"

#include "u3dbitstream.h"

U3DBlock::~U3DBlock()
{
    // Unlinks the rest of the list one block at a time, so a long list does
    // not destroy itself recursively.
    std::unique_ptr<U3DBlock> rest = std::move(m_next);
    // The move empties the old block's link before that block is deleted, so each destructor finds
    // nothing further to destroy.
    while (rest)
        rest = std::move(rest->m_next);
}

int U3DBlock::writeMetaData(U3DBitStream& stream)
{
    quint32 count = 0;
    for (const U3DMetaData* entry = m_metaData.get(); entry; entry = entry->next.get())
        ++count;
    stream.writeU32(count);
    for (const U3DMetaData* entry = m_metaData.get(); entry; entry = entry->next.get()) {
        stream.writeU32(entry->attributes());
        stream.writeString(entry->key);
        // With the first flag set, a zero 32-bit word takes the place of the value string.
        if (entry->flags[0])
            stream.writeU32(0);
        else
            stream.writeString(entry->value);
    }
    return 0;
}

void U3DBlock::addMetaData(const U3DString& key, const U3DString& value, const std::array<bool, 8>& flags)
{
    auto entry = std::make_unique<U3DMetaData>();
    entry->key = key;
    entry->value = value;
    entry->flags = flags;
    std::unique_ptr<U3DMetaData>* tail = &m_metaData;
    while (*tail)
        tail = &(*tail)->next;
    *tail = std::move(entry);
}
