#pragma once

#include <QByteArray>

#include "oxsharedmemory.h"

// The modeller bridge's message map: a 16-byte block through which each side
// posts one small message at a time (slot state, code and parameter for each
// direction), every access under the block's lock but the link's first write.
class OxTessaroChannel {
public:
    static constexpr int messageMapSize = 16;
    // What receive() answers when no message was taken.
    static constexpr int nothingReceived = 5;
    static const char* const defaultKey;

    explicit OxTessaroChannel(const QByteArray& key = defaultKey);

    // The user starts the link after launching the modeller: the map is made
    // when missing, attached read-write and both slots marked empty.
    bool openLink();
    // The modeller started this program: the map is attached as the modeller
    // laid it out, without writing to it.
    bool joinLink();

    // Posts a message when the outgoing slot is empty; false (not attached,
    // lock time-out, a message still waiting) leaves it to the caller's queue.
    bool post(int code, quint32 parameter);
    // Takes the waiting incoming message: its code, and its parameter into
    // `parameter`; 0 when the map is not attached, nothingReceived when the
    // slot is empty or the lock was not had in time.
    int receive(quint32* parameter = nullptr);

    OxSharedMemory& messageMap() { return map; }

private:
    bool attachLink();
    // The map's bytes when attached and large enough for both slots.
    uchar* slotBytes() const;

    OxSharedMemory map;
};
