#pragma once

#include <QList>

class TShaderBlock;
class TShaderInOutBase;
class TShaderInput;
class TShaderOutput;

// The copy of a block that a block editor changes, with each port of the
// block beside the copy made of it. Writing back keeps the connections of the
// ports whose copies are still on the same side with the same type; the
// others lose theirs.
class BlockWorkingCopy {
public:
    explicit BlockWorkingCopy(TShaderBlock* block);
    ~BlockWorkingCopy();
    BlockWorkingCopy(const BlockWorkingCopy&) = delete;
    BlockWorkingCopy& operator=(const BlockWorkingCopy&) = delete;

    TShaderBlock* copy() const { return m_copy; }
    // Takes a port out of the copy; its source then has no copy, even should
    // a new port take the removed one's address.
    void removeInput(TShaderInput* input);
    void removeOutput(TShaderOutput* output);
    // The port made anew on the other side of the copy, with the name, type
    // and flags of `port`, which goes.
    TShaderInOutBase* moveToOtherSide(TShaderInOutBase* port);
    // Whether the port or the block's port it was copied from is connected.
    bool isConnected(const TShaderInOutBase* port) const;
    // Drops the connections of a port of the copy.
    static void disconnect(TShaderInOutBase* port);
    // Moves the connections as above and copies the working copy into the block.
    void writeBack();

private:
    // The block's port a copy was made from; none for a port made since.
    const TShaderInput* sourceOf(const TShaderInput* copy) const;
    const TShaderOutput* sourceOf(const TShaderOutput* copy) const;

    TShaderBlock* m_block;
    TShaderBlock* m_copy;
    QList<TShaderInput*> m_sourceInputs;
    QList<TShaderInput*> m_copyInputs;
    QList<TShaderOutput*> m_sourceOutputs;
    QList<TShaderOutput*> m_copyOutputs;
};
