/*
 * Plays the modeller in a single polling loop that takes at most one message a turn. The message
 * map has two slots, the bridge's at byte 0 and this program's at byte 8; each starts with a flag
 * that is 1 when empty, then the code, with the parameter four bytes in. Slots are touched only
 * under the block's lock. Node data travels in a second block, which takeBlock() logs and may turn
 * into pendingReturn; a later idle turn sends that back through sendBack(), because both
 * directions use the same block name.
 */
#include "fakemodellerpeer.h"

#include "fakemodellerblock.h"
#include "fakemodellerreturn.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include <sys/prctl.h>

using namespace fakemodeller;

namespace {
// The codes serve both directions: eDataSent announces the bridge's block when taken and the
// returned block when posted.
enum Code : unsigned char { eAppReady = 0, eDataSent = 1, eAppClosed = 2, eDataReadDone = 3, eCloseMap = 4 };
// Outside the 0 to 255 a code byte can hold, so it cannot be confused with eAppReady, which is 0.
constexpr int noMessage = -1;
// Leaves on its own at last, so that a test that forgets it leaves nothing behind.
constexpr auto lifetime = std::chrono::seconds(120);

// The signal handler only sets this flag; the loops in runFakeModellerPeer() look at it between
// steps.
volatile std::sig_atomic_t quitRequested = 0;

void briefly()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

std::string quoted(const std::string& text)
{
    std::string json = "\"";
    // Unsigned, so that bytes from 0x80 up are not negative and do not fall into the control
    // character branch.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += char(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            json += escape;
        } else {
            json += char(c);
        }
    }
    return json + "\"";
}

std::string number(float value)
{
    char text[32];
    // Nine significant digits are enough to restore a float exactly.
    std::snprintf(text, sizeof text, "%.9g", double(value));
    return text;
}

void writeLog(const std::string& json)
{
    // Opened and closed for each line, so what is logged so far is in the file even if the process
    // is killed.
    std::ofstream("received.jsonl", std::ios::app) << json << std::endl;
}

bool postToBridge(Block& map, unsigned char code)
{
    if (!map.guard())
        return false;
    // A full slot is left alone, so a message not yet taken is not overwritten; false tells the
    // caller that nothing was posted.
    const bool empty = map.bytes[8] == 1;
    if (empty) {
        map.bytes[9] = code;
        setWord(map.bytes + 12, 0);
        map.bytes[8] = 0;
    }
    map.unguard();
    return empty;
}

void postUntilTaken(Block& map, unsigned char code)
{
    // Gives up after 500 attempts, about five seconds of pauses, plus up to a second for each wait
    // on a held lock.
    for (int attempt = 0; attempt < 500 && !postToBridge(map, code); ++attempt)
        briefly();
}

int takeFromBridge(Block& map)
{
    if (!map.guard())
        return noMessage;
    int code = noMessage;
    if (map.bytes[0] == 0) {
        code = map.bytes[1];
        map.bytes[0] = 1;
    }
    map.unguard();
    return code;
}

// The label, vertex count and first vertex of the record, each read only
// when the block holds it.
std::string describeRecord(const unsigned char* at, uint32_t size)
{
    uint32_t position = 0;
    // Compares with what is left rather than adding to the position, which a huge length could
    // make wrap around. The position never passes the size, so the subtraction cannot wrap.
    const auto has = [&](uint32_t bytes) { return bytes <= size - position; };
    if (!has(4))
        return "\"error\":\"short\"";
    const uint32_t length = word(at);
    position += 4;
    if (!has(length))
        return "\"error\":\"label\"";
    std::string json = "\"label\":" + quoted(std::string(reinterpret_cast<const char*>(at + position), length));
    position += length;
    if (!has(4))
        return json + ",\"error\":\"vertices\"";
    const uint32_t vertices = word(at + position);
    position += 4;
    json += ",\"vertices\":" + std::to_string(vertices);
    // With a label of two bytes the first vertex starts at byte 10, so it is logged only if the
    // block has at least 22 bytes.
    if (vertices > 0 && has(12)) {
        json += ",\"first\":[";
        for (int axis = 0; axis < 3; ++axis) {
            float value;
            const uint32_t bits = word(at + position + 4 * axis);
            std::memcpy(&value, &bits, 4);
            json += (axis ? "," : "") + number(value);
        }
        json += "]";
    }
    return json;
}

// The record to send back once the bridge's block is gone; empty when none.
std::vector<unsigned char> pendingReturn;

void keepForReturn(const unsigned char* at, uint32_t size)
{
    if (!returnRequested())
        return;
    std::string why;
    if (!returnedRecord(at, size, pendingReturn, why))
        writeLog("{\"return\":false,\"error\":" + quoted(why) + "}");
}

bool blockExists()
{
    Block probe;
    probe.key = "TESSARO_BRIDGE_DYNAMIC_MAP";
    // The mapping opened here is dropped at once, so the test itself does not keep the block
    // alive.
    return OxNamedMapping::open(probe.name(), OxNamedMapping::ReadOnly) != nullptr;
}

// Writes the pending record into a block of its own and says so; the block
// stays until the bridge has read it.
void sendBack(Block& map, Block& returned)
{
    returned.key = "TESSARO_BRIDGE_DYNAMIC_MAP";
    const uint32_t size = uint32_t(pendingReturn.size());
    if (returned.make(true, int(size), size) != "created" || !returned.guard()) {
        writeLog("{\"return\":false,\"error\":\"block\"}");
        returned.close();
        pendingReturn.clear();
        return;
    }
    // Filled under the lock and announced only after the lock is given back, so the bridge is not
    // told of a block still being written.
    std::memcpy(returned.bytes, pendingReturn.data(), size);
    returned.unguard();
    pendingReturn.clear();
    postUntilTaken(map, eDataSent);
    writeLog("{\"return\":true,\"bytes\":" + std::to_string(size) + "}");
}

// Gives up this program's view of a block it opened, as a modeller leaving does.
void leave(Block& block)
{
    // The count is changed under the lock because both sides share it, and it stops at zero
    // instead of wrapping.
    if (block.ref && block.guard()) {
        const uint32_t count = word(block.ref);
        setWord(block.ref, count > 0 ? count - 1 : 0);
        block.unguard();
    }
    block.close();
}

void takeBlock(Block& map, Block& block)
{
    block.key = "TESSARO_BRIDGE_DYNAMIC_MAP";
    if (block.make(false, 0, 0) != "opened" || !block.guard()) {
        writeLog("{\"code\":1,\"error\":\"unreadable\"}");
        block.close();
        // Done is reported for an unreadable block as well, so each eDataSent gets its answer.
        postUntilTaken(map, eDataReadDone);
        return;
    }
    // The smaller of the stated and the mapped size, so a "-ref" that says too much does not lead
    // reads past the view.
    const uint32_t size = std::min<uint32_t>(word(block.ref + 4), uint32_t(OxNamedMapping::viewSize(block.bytes)));
    writeLog("{\"code\":1," + describeRecord(block.bytes, size) + "}");
    // Has to happen before leave(), which unmaps the bytes this reads.
    keepForReturn(block.bytes, size);
    if (std::getenv("FAKEMODELLER_HOLD")) {
        writeLog("{\"holding\":true}");
        for (;;)
            briefly();
    }
    // leave() takes the lock again. Its count is one, so if it were still held here, leave() would
    // wait a second and then skip lowering the count.
    block.unguard();
    leave(block);
    postUntilTaken(map, eDataReadDone);
}
} // namespace

int runFakeModellerPeer()
{
    std::signal(SIGTERM, [](int) { quitRequested = 1; });
    // A modeller outliving the program that launched it would answer the next test's bridge.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + lifetime;
    Block map, block, returned;
    // The bridge makes its message map only once this program runs.
    while (map.make(false, 0, 0) != "opened") {
        // One of the two mappings may have opened without the other; both are dropped before the
        // next try.
        map.close();
        if (quitRequested || std::chrono::steady_clock::now() > deadline)
            return 1;
        briefly();
    }
    postUntilTaken(map, eAppReady);
    while (!quitRequested && std::chrono::steady_clock::now() < deadline) {
        switch (takeFromBridge(map)) {
        case eAppReady: // the bridge's keep-alive
            // A single attempt: if the slot is still full, this answer is skipped and the loop
            // goes on.
            postToBridge(map, eAppReady);
            break;
        case eDataSent:
            takeBlock(map, block);
            break;
        case eDataReadDone: // the bridge has read what was sent back
            returned.close();
            writeLog("{\"code\":3}");
            break;
        case eCloseMap:
            block.close();
            writeLog("{\"code\":4}");
            break;
        case eAppClosed:
            writeLog("{\"code\":2}");
            leave(map);
            return 0;
        default:
            // Reached when no message was taken. A record goes out only when no earlier returned
            // block is still mapped and the bridge's block is gone, as the new one takes its name.
            if (!pendingReturn.empty() && !returned.bytes && !blockExists())
                sendBack(map, returned);
            briefly();
        }
    }
    postUntilTaken(map, eAppClosed);
    writeLog("{\"quit\":true}");
    return 0;
}
