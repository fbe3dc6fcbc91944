#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include <fcntl.h>
#include <semaphore.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "oxnamedmapping.h"
#include "oxnamedsemaphore.h"
#include "oxwinsvcerror.h"

#include <QStringList>
#include <QtGlobal>

namespace {
// Named objects are machine-wide and tests run side by side: every name is
// this process's own.
std::string uniqueName()
{
    static std::atomic<int> counter{0};
    return "nuvoratest-winsvc-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

bool entryExists(const std::string& entry)
{
    struct stat status;
    return ::stat(entry.c_str(), &status) == 0;
}

mode_t entryMode(const std::string& entry)
{
    struct stat status;
    return ::stat(entry.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

// Another process that makes named objects and holds them until it is killed.
class HoldingProcess {
public:
    // `make` runs in the process; what it makes must outlive it (the process
    // is killed, never ended). True when it made everything.
    bool start(const std::function<bool()>& make)
    {
        int ready[2];
        if (::pipe(ready) != 0 || (child = ::fork()) < 0)
            return false;
        if (child == 0) {
            const char made = make() ? 1 : 0;
            (void)!::write(ready[1], &made, 1);
            ::pause();
            ::_exit(0);
        }
        char made = 0;
        const bool answered = ::read(ready[0], &made, 1) == 1;
        ::close(ready[0]);
        ::close(ready[1]);
        return answered && made == 1;
    }
    ~HoldingProcess() { kill(); }
    void kill()
    {
        if (child <= 0)
            return;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        child = 0;
    }

private:
    pid_t child = 0;
};
} // namespace

TEST(NamedMapping, createsOpensAndSizesAsThePlatformDoes)
{
    const std::string name = uniqueName();
    EXPECT_EQ(OxNamedMapping::open(name, OxNamedMapping::ReadOnly), nullptr);
    EXPECT_EQ(OxWinsvcError::last(), unsigned(OxWinsvcError::FileNotFound));
    EXPECT_EQ(OxNamedMapping::create(name, 0), nullptr);

    auto created = OxNamedMapping::create(name, 100);
    ASSERT_NE(created, nullptr);
    EXPECT_FALSE(created->alreadyExisted());
    EXPECT_EQ(created->realSize(), 100);
    EXPECT_EQ(entryMode(OxNamedMapping::entryOf(name)), mode_t(0600));

    // Opening an existing mapping through create counts as success; it keeps its size.
    auto again = OxNamedMapping::create(name, 4000);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->alreadyExisted());
    EXPECT_EQ(OxWinsvcError::last(), unsigned(OxWinsvcError::AlreadyExists));
    EXPECT_EQ(again->realSize(), 100);

    auto* written = static_cast<char*>(created->mapView(OxNamedMapping::ReadWrite));
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(OxNamedMapping::viewSize(written), 100);
    std::strcpy(written, "shared");
    auto reader = OxNamedMapping::open(name, OxNamedMapping::ReadOnly);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->mapView(OxNamedMapping::ReadWrite), nullptr);
    EXPECT_EQ(OxWinsvcError::last(), unsigned(OxWinsvcError::AccessDenied));
    auto* read = static_cast<const char*>(reader->mapView(OxNamedMapping::ReadOnly));
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(read, "shared");

    EXPECT_TRUE(OxNamedMapping::unmapView(written));
    EXPECT_FALSE(OxNamedMapping::unmapView(written));
    EXPECT_TRUE(OxNamedMapping::unmapView(const_cast<char*>(read)));
}

TEST(NamedSemaphore, countsToItsMaximumAndRefusesAStrayRelease)
{
    const std::string name = uniqueName();
    auto semaphore = OxNamedSemaphore::create(name, 1, 1);
    ASSERT_NE(semaphore, nullptr);
    EXPECT_EQ(entryMode(OxNamedSemaphore::entryOf(name)), mode_t(0600));
    EXPECT_FALSE(semaphore->release());
    EXPECT_EQ(OxWinsvcError::last(), unsigned(OxWinsvcError::TooManyPosts));

    auto other = OxNamedSemaphore::create(name, 1, 1);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(OxWinsvcError::last(), unsigned(OxWinsvcError::AlreadyExists));
    EXPECT_EQ(semaphore->wait(), OxNamedSemaphore::Signalled);
    EXPECT_EQ(other->wait(30), OxNamedSemaphore::TimedOut);
    EXPECT_EQ(OxWinsvcError::last(), unsigned(OxWinsvcError::WaitTimeout));
    EXPECT_TRUE(semaphore->release());
    EXPECT_EQ(other->wait(0), OxNamedSemaphore::Signalled);
    EXPECT_TRUE(other->release());
    EXPECT_FALSE(other->release());
}

TEST(NamedObjects, theLastHandleOrViewToGoRemovesTheName)
{
    const std::string name = uniqueName();
    const std::string mappingEntry = OxNamedMapping::entryOf(name);
    const std::string semaphoreEntry = OxNamedSemaphore::entryOf(name + "-lock");
    auto first = OxNamedMapping::create(name, 16);
    auto second = OxNamedMapping::open(name, OxNamedMapping::ReadWrite);
    void* view = second->mapView(OxNamedMapping::ReadWrite);
    auto semaphore = OxNamedSemaphore::create(name + "-lock", 1, 1);
    auto otherSemaphore = OxNamedSemaphore::create(name + "-lock", 1, 1);
    ASSERT_TRUE(first && second && view && semaphore && otherSemaphore);

    first.reset();
    second.reset();
    EXPECT_TRUE(entryExists(mappingEntry)) << "a view keeps its mapping";
    EXPECT_TRUE(OxNamedMapping::unmapView(view));
    EXPECT_FALSE(entryExists(mappingEntry));

    semaphore.reset();
    EXPECT_TRUE(entryExists(semaphoreEntry));
    otherSemaphore.reset();
    EXPECT_FALSE(entryExists(semaphoreEntry));
}

TEST(NamedObjects, aHolderThatWasKilledKeepsNothingAlive)
{
    const std::string name = uniqueName();
    HoldingProcess holder;
    ASSERT_TRUE(holder.start(
        [&] { return OxNamedMapping::create(name, 16).release() && OxNamedSemaphore::create(name + "-lock", 1, 1).release(); }));
    auto mapping = OxNamedMapping::open(name, OxNamedMapping::ReadWrite);
    auto semaphore = OxNamedSemaphore::create(name + "-lock", 1, 1);
    ASSERT_TRUE(mapping && semaphore);
    holder.kill();

    mapping.reset();
    semaphore.reset();
    EXPECT_FALSE(entryExists(OxNamedMapping::entryOf(name)));
    EXPECT_FALSE(entryExists(OxNamedSemaphore::entryOf(name + "-lock")));
}

// A process killed as the last holder leaves its entries in /dev/shm (as a
// modeller ended by the bridge does): they name objects that are gone, which
// are neither opened again nor joined by create, as on the platform.
TEST(NamedObjects, whatAKilledLastHolderLeftIsGoneForTheNextProcess)
{
    const std::string name = uniqueName();
    HoldingProcess holder;
    // Killed while it holds the semaphore's only count.
    ASSERT_TRUE(holder.start([&] {
        auto* semaphore = OxNamedSemaphore::create(name + "-lock", 1, 1).release();
        return OxNamedMapping::create(name, 16).release() && semaphore && semaphore->wait(0) == OxNamedSemaphore::Signalled;
    }));
    holder.kill();
    ASSERT_TRUE(entryExists(OxNamedMapping::entryOf(name)));
    ASSERT_TRUE(entryExists(OxNamedSemaphore::entryOf(name + "-lock")));

    EXPECT_EQ(OxNamedMapping::open(name, OxNamedMapping::ReadOnly), nullptr);
    EXPECT_EQ(OxWinsvcError::last(), unsigned(OxWinsvcError::FileNotFound));
    EXPECT_FALSE(entryExists(OxNamedMapping::entryOf(name))) << "the gone mapping's entry is removed";

    auto semaphore = OxNamedSemaphore::create(name + "-lock", 1, 1);
    ASSERT_NE(semaphore, nullptr);
    EXPECT_EQ(OxWinsvcError::last(), unsigned(OxWinsvcError::NoError)) << "a new semaphore, not the gone one";
    EXPECT_EQ(semaphore->wait(0), OxNamedSemaphore::Signalled) << "its count is the new one's";
    EXPECT_TRUE(semaphore->release());
}

// The same for create: a mapping left by a killed last holder is made anew.
TEST(NamedObjects, createMakesAnewWhatAKilledLastHolderLeft)
{
    const std::string name = uniqueName();
    HoldingProcess holder;
    ASSERT_TRUE(holder.start([&] { return OxNamedMapping::create(name, 16).release() != nullptr; }));
    holder.kill();
    ASSERT_TRUE(entryExists(OxNamedMapping::entryOf(name)));

    auto created = OxNamedMapping::create(name, 64);
    ASSERT_NE(created, nullptr);
    EXPECT_FALSE(created->alreadyExisted());
    EXPECT_EQ(OxWinsvcError::last(), unsigned(OxWinsvcError::NoError));
    EXPECT_EQ(created->realSize(), 64) << "the new mapping's size, not the gone one's";
    created.reset();
    EXPECT_FALSE(entryExists(OxNamedMapping::entryOf(name)));
}

namespace {
// Runs `make` in a child process as another user; true when it made everything.
bool asAnotherUser(const std::function<bool()>& make)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const uid_t nobody = 65534;
        const bool made = ::setresgid(nobody, nobody, nobody) == 0 && ::setresuid(nobody, nobody, nobody) == 0 && make();
        ::_exit(made ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A mapping of 100 bytes holding "theirs", made as shm_open makes one, with `mode`.
bool makeForeignMapping(const std::string& entry, mode_t mode)
{
    const int fd = ::open(entry.c_str(), O_RDWR | O_CREAT | O_EXCL, mode);
    const bool made = fd >= 0 && ::fchmod(fd, mode) == 0 && ::ftruncate(fd, 100) == 0 && ::write(fd, "theirs", 6) == 6;
    if (fd >= 0)
        ::close(fd);
    return made;
}

// Objects under our name that are not ours alone.
const struct ForeignCase {
    const char* what;
    bool foreign;
    mode_t mode;
} foreignCases[] = {
    {"another user's, open to all", true, 0666},
    {"another user's, their own alone", true, 0600},
    {"ours, readable by others", false, 0644},
    {"ours, writable by the group", false, 0620},
};

// Collects the warnings given while it lives.
class WarningCatcher {
public:
    WarningCatcher() : previous(qInstallMessageHandler(&WarningCatcher::take)) { caught().clear(); }
    ~WarningCatcher() { qInstallMessageHandler(previous); }
    static QStringList& caught()
    {
        static QStringList warnings;
        return warnings;
    }

private:
    static void take(QtMsgType, const QMessageLogContext&, const QString& message) { caught() << message; }
    QtMessageHandler previous;
};

// A semaphore counting 1 made as sem_open makes one, with `mode`.
bool makeForeignSemaphore(const std::string& entry, mode_t mode)
{
    const std::string name = "/" + entry.substr(std::strlen("/dev/shm/sem."));
    sem_t* made = ::sem_open(name.c_str(), O_CREAT | O_EXCL, mode, 1);
    if (made == SEM_FAILED)
        return false;
    ::sem_close(made);
    return ::chmod(entry.c_str(), mode) == 0;
}

// The count of the semaphore at `entry`; -1 when it cannot be opened.
int countOf(const std::string& entry)
{
    const std::string name = "/" + entry.substr(std::strlen("/dev/shm/sem."));
    sem_t* semaphore = ::sem_open(name.c_str(), 0);
    int count = -1;
    if (semaphore != SEM_FAILED) {
        ::sem_getvalue(semaphore, &count);
        ::sem_close(semaphore);
    }
    return count;
}

std::string contentOf(const std::string& entry)
{
    char bytes[100] = {};
    const int fd = ::open(entry.c_str(), O_RDONLY);
    const ssize_t read = fd >= 0 ? ::read(fd, bytes, sizeof bytes) : -1;
    if (fd >= 0)
        ::close(fd);
    return read == ssize_t(sizeof bytes) ? std::string(bytes) : std::string();
}
} // namespace

TEST(NamedMapping, theDefaultNamesAreTheUsersOwnAndTheNamespaceStillGoesFirst)
{
    const char* given = std::getenv("NUVORA_SHM_NAMESPACE");
    const std::string kept = given ? given : "";
    ::unsetenv("NUVORA_SHM_NAMESPACE");
    EXPECT_EQ(OxNamedMapping::entryOf("BLOCK"), "/dev/shm/uid" + std::to_string(::getuid()) + "-BLOCK");
    ::setenv("NUVORA_SHM_NAMESPACE", "session7", 1);
    EXPECT_EQ(OxNamedMapping::entryOf("BLOCK"), "/dev/shm/session7-BLOCK");
    if (given)
        ::setenv("NUVORA_SHM_NAMESPACE", kept.c_str(), 1);
    else
        ::unsetenv("NUVORA_SHM_NAMESPACE");
}

// A mapping that another user made under our name, or that others may read or
// write, is never used: what we would write there would reach them.
TEST(NamedMapping, refusesAMappingOfAnotherUserOrOpenToOthers)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making an object as another user needs root";
    for (const ForeignCase& c : foreignCases) {
        SCOPED_TRACE(c.what);
        const std::string name = uniqueName();
        const std::string entry = OxNamedMapping::entryOf(name);
        auto make = [&] { return makeForeignMapping(entry, c.mode); };
        ASSERT_TRUE(c.foreign ? asAnotherUser(make) : make());

        EXPECT_EQ(OxNamedMapping::create(name, 16), nullptr);
        EXPECT_EQ(OxWinsvcError::last(), unsigned(OxWinsvcError::AccessDenied));
        EXPECT_EQ(OxNamedMapping::open(name, OxNamedMapping::ReadWrite), nullptr);
        EXPECT_EQ(OxWinsvcError::last(), unsigned(OxWinsvcError::AccessDenied));
        EXPECT_EQ(OxNamedMapping::open(name, OxNamedMapping::ReadOnly), nullptr);

        EXPECT_EQ(contentOf(entry), "theirs") << "the object is left as its maker made it";
        ::unlink(entry.c_str());
    }
}

// The lock of a bridge's block likewise: a semaphore under our name that
// another user made, or that others may take, is refused with a warning that
// names it, and its count is never touched.
TEST(NamedSemaphore, refusesASemaphoreOfAnotherUserOrOpenToOthers)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making an object as another user needs root";
    for (const ForeignCase& c : foreignCases) {
        SCOPED_TRACE(c.what);
        const std::string name = uniqueName();
        const std::string entry = OxNamedSemaphore::entryOf(name);
        auto make = [&] { return makeForeignSemaphore(entry, c.mode); };
        ASSERT_TRUE(c.foreign ? asAnotherUser(make) : make());

        WarningCatcher warnings;
        EXPECT_EQ(OxNamedSemaphore::create(name, 1, 1), nullptr);
        EXPECT_EQ(OxWinsvcError::last(), unsigned(OxWinsvcError::AccessDenied));
        ASSERT_EQ(warnings.caught().size(), 1) << warnings.caught().join('\n').toStdString();
        EXPECT_TRUE(warnings.caught().first().contains(QString::fromStdString(entry))) << warnings.caught().first().toStdString();

        EXPECT_EQ(countOf(entry), 1) << "the semaphore is left as its maker made it";
        ::unlink(entry.c_str());
    }
}
