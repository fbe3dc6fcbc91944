#pragma once

#include <memory>
#include <string>

#include <sys/types.h>

// One holder of a named object in /dev/shm, which keeps the object's name
// alive while any process holds it, as the platform's named kernel objects
// live while a handle is open. Each holder keeps a shared lock on an open
// description of its own; locks die with their process, so a holder that was
// killed keeps nothing alive. The holder that finds itself the last one when
// it lets go removes the name; a name whose last holder was killed stays in
// /dev/shm, but names an object that is gone: the next process to open it
// removes it instead of holding it.
class OxNamedHolder {
public:
    // Every named object is the owner's alone: no other user may read or block it.
    static constexpr mode_t ownerOnlyMode = 0600;
    // The system's name of a named object: its name in the namespace that
    // NUVORA_SHM_NAMESPACE gives, as the platform keeps sessions' objects
    // apart (none: the one namespace of the user, "uid<user id>", that every
    // process of the user shares).
    static std::string systemName(const std::string& name);
    // The name shm_open and sem_open take for a named object.
    static std::string posixName(const std::string& name);
    // A name of this process's own to make an object under before it is
    // published under `name`.
    static std::string stagingName(const std::string& name);
    // Whether the object open at `fd`, found under `entry`, is this user's
    // alone. One under our name that another user made, or that others may
    // read or write, would hand what we share to them: it is refused, with a
    // warning that names the `kind` of object ("shared memory", "semaphore")
    // and its entry. Checked before holding: holding an unheld object removes
    // its name.
    static bool isThisUsersAlone(int fd, const std::string& entry, const char* kind);
    // The same warning for an entry under our name that this user may not
    // even open.
    static void warnNotOurs(const std::string& entry, const char* kind);

    // Holds the existing object open at `fd` whose entry is `entry` (the path
    // under /dev/shm); null when the entry no longer names that object (it was
    // removed while it was opened) or when no process holds it (it is gone, and
    // its entry is removed): the caller opens or makes it again.
    static std::unique_ptr<OxNamedHolder> hold(int fd, const std::string& entry);
    // Holds an object this process has just made under a name no other knows
    // yet; it is published under its real name only once held (setEntry), so
    // that every object under a real name has a holder while it lives.
    static std::unique_ptr<OxNamedHolder> holdNew(int fd, const std::string& entry);
    // The object's entry is now `entry` (it was made under another name).
    void setEntry(const std::string& entry) { this->entry = entry; }
    // Another hold on the same object, for a view that outlives its handle.
    std::unique_ptr<OxNamedHolder> again() const;
    ~OxNamedHolder();

    OxNamedHolder(const OxNamedHolder&) = delete;
    OxNamedHolder& operator=(const OxNamedHolder&) = delete;

private:
    OxNamedHolder(int description, std::string entry);
    static std::unique_ptr<OxNamedHolder> take(int fd, const std::string& entry, bool existing);
    bool entryNamesThisObject() const;
    // Removes the entry when no other description holds the object; true then.
    bool removeIfLast();

    int description;
    std::string entry;
};
