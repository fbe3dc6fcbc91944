/*
 * Exchanges short messages with a peer process through two one-message slots in shared memory, one
 * for each direction. post fills the outgoing slot only when it is marked empty, and receive
 * empties the incoming one; both do so under the map's lock. openLink or joinLink must have
 * attached the map first.
 */
#include "oxtessarochannel.h"

#include <QtEndian>

namespace {
constexpr int lockWaitMs = 25;
// Within a slot the state byte comes first, then the code, then a little-endian 32-bit parameter
// at offset 4: bytes 8, 9 and 12 to 15 for the incoming one.
constexpr int outgoingState = 0, outgoingCode = 1, outgoingParameter = 4;
constexpr int incomingState = 8, incomingCode = 9, incomingParameter = 12;
constexpr uchar slotEmpty = 1, slotWaiting = 0;
} // namespace

const char* const OxTessaroChannel::defaultKey = "TESSARO_BRIDGE_STATIC_MAP";

OxTessaroChannel::OxTessaroChannel(const QByteArray& key) : map(key) {}

bool OxTessaroChannel::attachLink()
{
    if (!map.exists() && !map.create(messageMapSize))
        return false;
    return map.attach(1) && slotBytes();
}

bool OxTessaroChannel::openLink()
{
    if (!attachLink())
        return false;
    uchar* bytes = slotBytes();
    // Zero means waiting, so a zero-filled slot would pass for a message with code 0.
    bytes[outgoingState] = slotEmpty;
    bytes[incomingState] = slotEmpty;
    return true;
}

bool OxTessaroChannel::joinLink()
{
    return attachLink();
}

uchar* OxTessaroChannel::slotBytes() const
{
    // A map the peer made smaller than both slots is not used at all.
    if (!map.isAttached() || map.size() < messageMapSize)
        return nullptr;
    return static_cast<uchar*>(map.data());
}

bool OxTessaroChannel::post(int code, quint32 parameter)
{
    if (!slotBytes() || !map.tryLock(lockWaitMs))
        return false;
    uchar* bytes = slotBytes();
    // An unread message is never overwritten; the caller gets false and may retry.
    const bool posted = bytes[outgoingState] == slotEmpty;
    if (posted) {
        bytes[outgoingCode] = uchar(code);
        qToLittleEndian<quint32>(parameter, bytes + outgoingParameter);
        bytes[outgoingState] = slotWaiting;
    }
    map.unlock();
    return posted;
}

int OxTessaroChannel::receive(quint32* parameter)
{
    if (!slotBytes())
        return 0;
    if (!map.tryLock(lockWaitMs))
        return nothingReceived;
    uchar* bytes = slotBytes();
    int code = nothingReceived;
    if (bytes[incomingState] == slotWaiting) {
        if (parameter)
            *parameter = qFromLittleEndian<quint32>(bytes + incomingParameter);
        code = bytes[incomingCode];
        // Marked empty only after code and parameter are copied out, as the peer may then refill
        // the slot.
        bytes[incomingState] = slotEmpty;
    }
    map.unlock();
    return code;
}
