#include "oxtestenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "oxapp.h"

#if defined(__SANITIZE_ADDRESS__)
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <vector>
#endif

namespace {
QString g_appDataPath;
// The namespace of named objects this program made for itself; empty when it was given one.
QByteArray g_sharedMemoryNamespace;
char g_programName[] = "nuvora-test";
char* g_argv[] = {g_programName, nullptr};

// Registered at load time so that every test binary linking the support gets the application.
const ::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new OxTestEnvironment);
#if defined(__SANITIZE_ADDRESS__)
// The leak check runs when the process ends, after the display connection has
// closed and unloaded the OpenGL driver: the driver's own leaks would show with
// stacks of no module, which no suppression can name and which hide nothing of
// ours. Keeping the loaded driver libraries to the end keeps their names.
void keepOpenGlDriversLoaded()
{
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const char* name = info->dlpi_name;
            if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "_mesa.so")))
                static_cast<std::vector<std::string>*>(found)->emplace_back(name);
            return 0;
        },
        &drivers);
    // Outside the walk: it holds the loader's lock.
    for (const std::string& driver : drivers)
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void keepOpenGlDriversLoaded() {}
#endif

// Removes what stays of this program's named objects: entries of objects
// whose last holder was killed (a modeller a test ended so) outlive it.
void removeSharedMemoryEntries()
{
    const QDir shm(QStringLiteral("/dev/shm"));
    for (const QString& entry : OxTestEnvironment::sharedMemoryEntries())
        QFile::remove(shm.filePath(entry));
}

} // namespace

void OxTestEnvironment::SetUp()
{
    m_appData = std::make_unique<QTemporaryDir>();
    g_appDataPath = m_appData->path();
    qputenv("NUVORA_APPDATA", g_appDataPath.toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("NUVORA_STAGE"))
        qputenv("NUVORA_STAGE", NUVORA_STAGE_DIR);
    // Panes that ask the maker's web host ask a closed loopback port instead:
    // tests never leave the machine.
    if (qEnvironmentVariableIsEmpty("NUVORA_QUICKSTART_HOST"))
        qputenv("NUVORA_QUICKSTART_HOST", "127.0.0.1:9");
    // Named shared memory of one test program (and the programs it starts)
    // in a namespace of its own: the bridges' names are fixed machine-wide,
    // and tests run side by side. What an earlier program of the same
    // process id left there goes first.
    if (qEnvironmentVariableIsEmpty("NUVORA_SHM_NAMESPACE")) {
        g_sharedMemoryNamespace = "nuvoratest" + QByteArray::number(QCoreApplication::applicationPid());
        qputenv("NUVORA_SHM_NAMESPACE", g_sharedMemoryNamespace);
        removeSharedMemoryEntries();
    }
    m_app = std::make_unique<OxApp>(1, g_argv, true, false);
}

void OxTestEnvironment::TearDown()
{
    keepOpenGlDriversLoaded();
    m_app.reset();
    m_appData.reset();
    removeSharedMemoryEntries();
}

QString OxTestEnvironment::appDataPath()
{
    return g_appDataPath;
}

QStringList OxTestEnvironment::sharedMemoryEntries()
{
    if (g_sharedMemoryNamespace.isEmpty())
        return {};
    const QString space = QString::fromLatin1(g_sharedMemoryNamespace) + QLatin1Char('-');
    return QDir(QStringLiteral("/dev/shm"))
        .entryList({space + QLatin1Char('*'), QStringLiteral("sem.") + space + QLatin1Char('*')}, QDir::Files | QDir::System);
}
