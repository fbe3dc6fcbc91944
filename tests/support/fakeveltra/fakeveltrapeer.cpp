/*
 * Plays one end of a two-way mailbox in shared memory. The message map has one slot for each
 * direction, made of a taken flag, a code and an argument; a zero flag means a message is waiting,
 * and the receiver sets it to 1 to free the slot. Larger data goes through a second block, which
 * is announced by a message. After openMap, serve alternates between new lines of the test's
 * command file and messages from the bridge, until either side closes, SIGTERM arrives or the
 * lifetime is over.
 */
#include "fakeveltrapeer.h"

#include "fakemodellerblock.h"
#include "fakeveltrachunks.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <sys/prctl.h>

using fakemodeller::Block;
using fakemodeller::setWord;
using fakemodeller::word;

namespace {
// The values are the numbers that travel in the map, so the order matters. The log lines below
// repeat some of them as plain digits, such as 7 for eReadyToSend, and have to change along with
// them.
enum Code {
    eNoMessage = 0,
    eAppReady,
    eDataSent,
    eAppClosed,
    eDataReadDone,
    eCloseMap,
    eLoadScene,
    eReadyToSend,
    eVeltraBridge,
    eLastMessage
};
constexpr int none = -1;
// The bridge's outgoing message, then the incoming one.
constexpr int outgoingTaken = 0, outgoingCode = 4, outgoingArgument = 8;
constexpr int incomingTaken = 12, incomingCode = 16, incomingArgument = 20;
// Leaves on its own at last, so that a test that forgets it leaves nothing behind.
constexpr auto lifetime = std::chrono::seconds(120);

// Set by the signal handler and polled by each waiting loop, which then ends by itself.
volatile std::sig_atomic_t quitRequested = 0;

void briefly()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// `json` is the inside of an object; the braces are added here. The file is opened and closed for
// each line, so a test can read the log while the peer runs.
void writeLog(const std::string& json)
{
    std::ofstream("received.jsonl", std::ios::app) << "{" << json << "}" << std::endl;
}

class Peer {
public:
    bool openMap(bool invited)
    {
        map.key = "VELTRA_BRIDGE_STATIC_MAP";
        if (invited) {
            // Six words of 4 bytes: the last one starts at 20 and ends at 24.
            if (map.make(true, 24, 24) != "created")
                return false;
            for (int offset : {outgoingTaken, outgoingCode, outgoingArgument, incomingCode, incomingArgument})
                setWord(map.bytes + offset, 0);
            // The outgoing slot starts as taken, or the first take would find a message the bridge
            // never wrote.
            setWord(map.bytes + outgoingTaken, 1);
            setWord(map.bytes + incomingCode, eVeltraBridge);
            // Cleared last, since this is what makes the code above count as a waiting message.
            setWord(map.bytes + incomingTaken, 0);
            return true;
        }
        const auto deadline = std::chrono::steady_clock::now() + lifetime;
        // The bridge may not have made its map yet, so opening is tried again every 5 ms or so,
        // after dropping what the failed try left.
        while (map.make(false, 0, 0) != "opened") {
            map.close();
            if (quitRequested || std::chrono::steady_clock::now() > deadline)
                return false;
            briefly();
        }
        return true;
    }

    // Posts when the bridge has taken the last message, waiting for it a while.
    void post(int code, int argument = 0)
    {
        // 2000 attempts with a pause of 5 ms make at least 10 seconds. Nothing is read from the
        // bridge meanwhile, as serve is waiting for this call.
        for (int attempt = 0; attempt < 2000 && !quitRequested; ++attempt) {
            if (map.guard()) {
                const bool free = word(map.bytes + incomingTaken) != 0;
                if (free) {
                    // Code and argument go in before the flag says that a message is there.
                    setWord(map.bytes + incomingCode, uint32_t(code));
                    setWord(map.bytes + incomingArgument, uint32_t(argument));
                    setWord(map.bytes + incomingTaken, 0);
                }
                map.unguard();
                if (free)
                    return;
            }
            briefly();
        }
        writeLog("\"error\":\"a message was never taken\"");
    }

    // Returns `none` when no message waits or the guard was not obtained; `argument` is then left
    // as it was.
    int take(int& argument)
    {
        if (!map.guard())
            return none;
        int code = none;
        if (word(map.bytes + outgoingTaken) == 0) {
            code = int(word(map.bytes + outgoingCode));
            argument = int(word(map.bytes + outgoingArgument));
            // Frees the slot for the bridge's next message, so code and argument must have been
            // copied before.
            setWord(map.bytes + outgoingTaken, 1);
        }
        map.unguard();
        return code;
    }

    void readRecord()
    {
        block.key = "VELTRA_BRIDGE_DYNAMIC_MAP";
        std::string json = "\"code\":2,";
        if (block.make(false, 0, 0) != "opened" || !block.guard()) {
            json += "\"error\":\"unreadable\"";
        } else {
            // The size stated in the block's header is capped by the size of the view, so a wrong
            // statement cannot lead the reader past the mapped bytes.
            const uint32_t size = std::min<uint32_t>(word(block.ref + 4), uint32_t(OxNamedMapping::viewSize(block.bytes)));
            json += fakeveltra::describeRecord(block.bytes, size);
            block.unguard();
        }
        writeLog(json);
        ++records;
        // An unreadable record is counted and answered too, so the bridge is not left waiting.
        // `records` is at least 1 here, so the initial `lastAfter` of 0 never matches.
        post(records == lastAfter ? eLastMessage : eDataReadDone);
    }

    void closeBlock()
    {
        // Gives back this side's share in the count kept in the block's first word, which stops at
        // zero. Without an open block there is no count to touch.
        if (block.ref) {
            const uint32_t count = word(block.ref);
            setWord(block.ref, count > 0 ? count - 1 : 0);
        }
        block.close();
    }

    // Makes the data map with `bytes` in it and announces it.
    void send(const std::vector<unsigned char>& bytes, int code)
    {
        // The data map has one fixed name, so the block still held from an earlier transfer is let
        // go before a new one is made.
        closeBlock();
        block.key = "VELTRA_BRIDGE_DYNAMIC_MAP";
        if (block.make(true, int(bytes.size()), uint32_t(bytes.size())) != "created" || !block.guard()) {
            writeLog("\"error\":\"the data map could not be made\"");
            return;
        }
        std::memcpy(block.bytes, bytes.data(), bytes.size());
        // The bytes are complete and the guard released before the message tells the bridge to
        // look.
        block.unguard();
        post(code);
    }

    // Runs the commands appended since the last look; false on "closed".
    bool runCommands()
    {
        std::ifstream file("commands.txt");
        std::string line;
        for (int n = 0; std::getline(file, line); ++n) {
            if (n < done)
                continue;
            ++done;
            std::istringstream words(line);
            std::string command;
            words >> command;
            if (command == "mesh") {
                std::string name;
                double offset[3] = {0, 0, 0}, size = 10;
                // When S is left out its extraction fails at the end of the line and `size` keeps
                // its 10.
                words >> name >> offset[0] >> offset[1] >> offset[2] >> size;
                send(fakeveltra::meshChunks(name, offset, size), eDataSent);
            } else if (command == "scene") {
                int step = 0;
                std::string path;
                words >> step;
                // Takes the rest of the line, so the path may contain spaces.
                std::getline(words >> std::ws, path);
                send(fakeveltra::sceneRequest(step, path), eLoadScene);
            } else if (command == "last-after") {
                words >> lastAfter;
            } else if (command == "closed") {
                post(eAppClosed);
                return false;
            }
        }
        return true;
    }

    // Answers the bridge until it closes or the test says so.
    void serve()
    {
        const auto deadline = std::chrono::steady_clock::now() + lifetime;
        while (!quitRequested && std::chrono::steady_clock::now() < deadline) {
            if (!runCommands())
                return;
            int argument = 0;
            const int code = take(argument);
            switch (code) {
            case eReadyToSend:
                writeLog("\"code\":7,\"argument\":" + std::to_string(argument));
                post(eAppReady);
                break;
            case eDataSent:
                readRecord();
                break;
            case eCloseMap:
                // The block is released before the answer, so the bridge hears eAppReady only once
                // this side has let go.
                closeBlock();
                writeLog("\"code\":5");
                post(eAppReady);
                break;
            case eAppReady:
                writeLog("\"code\":1");
                break;
            case eAppClosed:
                writeLog("\"code\":3");
                return;
            case none:
                briefly();
                break;
            default:
                writeLog("\"code\":" + std::to_string(code));
            }
        }
    }

    void close()
    {
        closeBlock();
        map.close();
    }

private:
    Block map, block;
    int records = 0;
    int lastAfter = 0;
    int done = 0;
};
} // namespace

int runFakeVeltraPeer(bool invited)
{
    // The handler only sets a flag, so the loops end normally and the maps are still closed. It is
    // installed before the parent's death can send the signal.
    std::signal(SIGTERM, [](int) { quitRequested = 1; });
    // A peer outliving the program that launched it would answer the next test's bridge.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    Peer peer;
    if (!peer.openMap(invited))
        return 1;
    peer.serve();
    peer.close();
    return 0;
}
