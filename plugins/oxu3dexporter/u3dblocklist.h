#pragma once

#include "u3dblock.h"

#include <memory>

// A list of blocks linked through their next links; the first block owns it.
struct U3DBlockList {
    std::unique_ptr<U3DBlock> first;
    U3DBlock* last = nullptr;
    quint32 count = 0;

    void append(std::unique_ptr<U3DBlock> block)
    {
        U3DBlock* added = block.get();
        if (last)
            last->setNext(std::move(block));
        else
            first = std::move(block);
        last = added;
        ++count;
    }
};
