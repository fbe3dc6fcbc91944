#pragma once

#include <memory>
#include <string>

#include <semaphore.h>

#include "oxwinsvc_export.h"

class OxNamedHolder;

// A named counting semaphore that several processes open by name, with the
// platform's rules: a maximum count that a release never exceeds, so a stray
// release cannot let a second holder in, and a name that lives while some
// process holds a handle. As a mapping's, the semaphore is its owner's alone:
// one under the name that another user owns, or that others may use, is
// refused. Failures leave their reason in OxWinsvcError::last().
class OXWINSVC_EXPORT OxNamedSemaphore {
public:
    static constexpr int Infinite = -1;
    enum WaitResult { Signalled, TimedOut, Failed };

    // Creates the semaphore with `initial` of `maximum` counts, or opens the
    // one that exists under that name (its count as it stands). Null on failure.
    static std::unique_ptr<OxNamedSemaphore> create(const std::string& name, unsigned initial, unsigned maximum);
    ~OxNamedSemaphore();

    // Takes one count, waiting at most `milliseconds` (Infinite: without limit).
    WaitResult wait(int milliseconds = Infinite);
    // Gives one count back; refused (TooManyPosts) at the maximum.
    bool release();
    // The entry of a named semaphore under /dev/shm.
    static std::string entryOf(const std::string& name);

    OxNamedSemaphore(const OxNamedSemaphore&) = delete;
    OxNamedSemaphore& operator=(const OxNamedSemaphore&) = delete;

private:
    OxNamedSemaphore(sem_t* semaphore, unsigned maximum, std::unique_ptr<OxNamedHolder> holder);
    // The hold on the semaphore this process has just made under `name`, a
    // name no other knows, through its file under /dev/shm; null when it
    // cannot be held.
    static std::unique_ptr<OxNamedHolder> holdMade(const std::string& name);
    // The semaphore that exists under `name`, held; null with FileNotFound
    // when it went before it was held, with AccessDenied when it is not this
    // user's alone.
    static std::unique_ptr<OxNamedSemaphore> openExisting(const std::string& name, unsigned maximum);

    sem_t* semaphore;
    unsigned maximum;
    std::unique_ptr<OxNamedHolder> holder;
};
