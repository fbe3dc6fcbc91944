/*
 * Sets up, runs and takes down the application object that owns the managers, the script engine,
 * the scene and the interface. The constructor settles window or headless mode before Qt starts,
 * `initialize` loads plug-ins and then builds the interface, and `run` works through the
 * command-line files and, with a window, enters the event loop. Status lines and progress
 * refreshes from other threads are posted as events, which `customEvent` handles on the object's
 * own thread. The destructor removes the interface, devices and scene before it shuts the plug-ins
 * down.
 */
#include "oxapp.h"

#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxclassfactory.h"
#include "oxcommandline.h"
#include "oxcontentmgr.h"
#include "oxcoreclasses.h"
#include "oxcoreuiclasses.h"
#include "oxdevicemgr.h"
#include "oxexportmgr.h"
#include "oxfileioclasses.h"
#include "oxheadlesswindow.h"
#include "oxhelpmgr.h"
#include "oximagemgr.h"
#include "oximportmgr.h"
#include "oxlogevent.h"
#include "oxmainwindow.h"
#include "oxpane.h"
#include "oxpanemgr.h"
#include "oxplugin.h"
#include "oxpluginloader.h"
#include "oxpresetenvironment.h"
#include "oxprogressevent.h"
#include "oxprogresspump.h"
#include "oxprogressstate.h"
#include "oxrendermgr.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxscriptglobals.h"
#include "oxscriptundo.h"
#include "oxstyle.h"
#include "oxtempfolder.h"
#include "oxterminalprogress.h"
#include "oxtexturebakermgr.h"
#include "oxundostack.h"
#include "oxviewportmgr.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QScriptEngine>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <mutex>
#include <thread>
#include <unistd.h>

// Set at the start of the constructor and cleared by the destructor if it still points to that
// object; its address also serves to find the core library on disk.
OxApp* oxApp = nullptr;

namespace {

// Checks only that a display is named in the environment; it does not try to connect to it.
bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Qt wants a private runtime folder and, without one named, makes one in the
// temporary folder with a warning on every start; the same folder, named.
void provideRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    // With user id 1000 and /tmp as the temporary folder this is /tmp/runtime-1000.
    const QString folder = QDir::tempPath() + QStringLiteral("/runtime-%1").arg(uint(getuid()));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // A folder that exists already passes `mkpath` too, which is why its permissions are set anew
    // and its owner is checked below.
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return;
    // Only a folder of this user's alone, as Qt would accept it.
    const QFileInfo info(folder);
    if (info.ownerId() == uint(getuid()) && !(info.permissions() & others))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

// Returns the path even when the folder could not be made, so a caller finds out only when it uses
// it.
QString ensureFolder(const QString& path)
{
    QDir().mkpath(path);
    return path;
}

// The folder of the core library itself; empty when the loader cannot tell.
QString coreLibraryFolder()
{
    Dl_info info;
    // `dladdr` names the file that contains an address; the global `oxApp` is defined in the core
    // library, so its address leads there.
    if (!dladdr(reinterpret_cast<void*>(&oxApp), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

// The installation folder: $NUVORA_STAGE, else the parent of the core
// library's "lib" folder for an application hosted by another program (whose
// own folder says nothing about ours), else the parent of the program's "bin" folder.
QString findStageFolder(bool hosted)
{
    const QString fromEnvironment = qEnvironmentVariable("NUVORA_STAGE");
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(fromEnvironment);
    // A core library in /opt/app/lib gives the stage /opt/app. When the library cannot be located,
    // a hosted application falls through to the program's folder like any other.
    const QString library = hosted ? coreLibraryFolder() : QString();
    if (!library.isEmpty())
        return QDir::cleanPath(library + QStringLiteral("/.."));
    // A program in /opt/app/bin gives /opt/app; one in a folder of another name uses that folder
    // itself.
    QDir dir(QCoreApplication::applicationDirPath());
    if (dir.dirName() == QLatin1String("bin"))
        dir.cdUp();
    return dir.absolutePath();
}

// The arguments are joined by single spaces, so `print(1, "a")` writes `1 a` and a newline. The
// flush makes the line appear at once even when stdout is a pipe.
QScriptValue scriptPrint(QScriptContext* context, QScriptEngine*)
{
    QStringList parts;
    for (int i = 0; i < context->argumentCount(); ++i)
        parts << context->argument(i).toString();
    std::fprintf(stdout, "%s\n", parts.join(QLatin1Char(' ')).toLocal8Bit().constData());
    std::fflush(stdout);
    return QScriptValue();
}

} // namespace

// The destructor resets by hand what must go in a certain order; the rest goes in reverse order of
// declaration, so the QApplication outlives the members below it.
struct OxApp::Private {
    URLHandler urlHandler;
    // QApplication keeps a reference to the argc it is given, so the count has to live here and
    // not in the constructor's parameter.
    int argc = 0;
    char** argv = nullptr;
    QStringList arguments;
    QStringList files;
    bool interactive = false;
    bool hosted = false;
    bool headless = false;
    bool startingAnnounced = false;
    bool initialized = false;
    bool running = false;
    bool setupAnnounced = false;
    bool closing = false;
    std::unique_ptr<QApplication> application;
    QScriptEngine* engine = nullptr;
    std::unique_ptr<OxUndoStack> undoStack;
    std::unique_ptr<OxRenderMgr> renderMgr;
    std::unique_ptr<OxContentMgr> contentMgr;
    std::unique_ptr<OxTextureBakerMgr> textureBakerMgr;
    std::unique_ptr<OxImportMgr> importMgr;
    std::unique_ptr<OxExportMgr> exportMgr;
    std::unique_ptr<OxDeviceMgr> deviceMgr;
    QString currentAuthor;
    OxHelpMgr* helpMgr = nullptr;
    // With a window the managers are its own; headless runs keep them here.
    std::unique_ptr<OxMainWindow> mainWindow;
    std::unique_ptr<OxPaneMgr> headlessPanes;
    std::unique_ptr<OxHeadlessWindow> headlessWindow;
    std::unique_ptr<OxActionMgr> headlessActions;
    std::unique_ptr<OxViewportMgr> headlessViewports;

    QString stage;
    QString appData;
    std::unique_ptr<OxTempFolder> temp;

    QList<OxPlugin*> plugins;
    QList<OxClassFactory*> factories;
    QHash<QString, OxClassFactory*> factoriesByName;
    // Guarded pointers: an object deleted elsewhere turns null here, and deleting it in the
    // destructor then does nothing.
    QList<QPointer<QObject>> staticObjects;

    std::mutex logMutex;
    QFile logFile;

    OxProgressState progress;
    std::unique_ptr<OxTerminalProgress> terminal;
    std::mutex terminalMutex;
    // True while a refresh posted from another thread waits in the queue, so that a fast worker
    // adds one event and not thousands.
    std::atomic<bool> refreshPosted{false};
    // With a window, long work on the GUI thread lets its events through.
    std::unique_ptr<OxProgressPump> pump;
};

OxApp::OxApp(int argc, char** argv, bool interactive, bool hosted) : d(std::make_unique<Private>())
{
    // Set first, so that code called further down can already reach the application through the
    // global.
    oxApp = this;
    d->argc = argc;
    d->argv = argv;
    d->interactive = interactive;
    d->hosted = hosted;
    for (int i = 0; i < argc && argv; ++i)
        d->arguments << QString::fromLocal8Bit(argv[i]);
    // The first argument is the program's own name and is left out; with no arguments at all
    // `mid(1)` is simply empty.
    const OxCommandLine commandLine = OxCommandLine::parse(d->arguments.mid(1));
    d->headless = commandLine.headless;
    d->files = commandLine.files;
    // Nobody could see a window without a display, and a non-interactive
    // application shows none: both run headless on the offscreen platform.
    if (!interactive)
        d->headless = true;
    // Qt reads the platform when the QApplication is made, so the choice has to come before that.
    // A platform named by the user is kept, and then a missing display alone does not switch to
    // headless.
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!platformChosen && (d->headless || !displayAvailable())) {
        d->headless = true;
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    provideRuntimeFolder();
    // A host program may have its own application object, which is then used. One made here needs
    // arguments that outlive it, hence the static ones when none were passed.
    if (!QCoreApplication::instance()) {
        static int s_argc = 1;
        static char s_name[] = "Nuvora";
        static char* s_argv[] = {s_name, nullptr};
        if (argc > 0 && argv)
            d->application = std::make_unique<QApplication>(d->argc, d->argv);
        else
            d->application = std::make_unique<QApplication>(s_argc, s_argv);
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Nuvora"));
    QCoreApplication::setApplicationName(QStringLiteral("Nuvora"));
    // Qt takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(new OxStyle);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { d->closing = true; });

    d->stage = findStageFolder(hosted);
    const QString appData = qEnvironmentVariable("NUVORA_APPDATA");
    d->appData = ensureFolder(
        QDir::cleanPath(!appData.isEmpty() ? appData : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    d->temp = std::make_unique<OxTempFolder>(QDir::tempPath());
    // The flag is true only for a headless run whose stderr is a terminal, not a file or a pipe.
    d->terminal = std::make_unique<OxTerminalProgress>(d->headless && isatty(fileno(stderr)));
    d->undoStack = std::make_unique<OxUndoStack>();
    // The global only borrows the stack; the destructor sets it to null before the stack goes.
    oxUndoStack = d->undoStack.get();
    d->renderMgr = std::make_unique<OxRenderMgr>();
    d->contentMgr = std::make_unique<OxContentMgr>();
    d->textureBakerMgr = std::make_unique<OxTextureBakerMgr>();
    d->importMgr = std::make_unique<OxImportMgr>();
    d->exportMgr = std::make_unique<OxExportMgr>();
    d->deviceMgr = std::make_unique<OxDeviceMgr>();

    d->engine = new QScriptEngine(this);
    // Scripts build their texts with String.prototype.arg and qsTr.
    d->engine->installTranslatorFunctions();
    QScriptValue global = d->engine->globalObject();
    global.setProperty(QStringLiteral("print"), d->engine->newFunction(scriptPrint));
    global.setProperty(QStringLiteral("oxApp"), d->engine->newQObject(this));
    // Scripts test `MainWindow` for a window; until the interface is made there is none.
    global.setProperty(QStringLiteral("MainWindow"), QScriptValue(QScriptValue::NullValue));
    OxScriptUndo::registerFunctions(d->engine);
    d->helpMgr = new OxHelpMgr(this);
    oxRegisterCoreUiClasses(this);
    oxRegisterFileIOClasses(this);
    // Unlike the managers the scene is held by the global alone, and the destructor deletes it
    // through that.
    oxScene = new OxScene;
    oxRegisterCoreClasses(this);
    oxRegisterPresetEnvironment(this);
}

OxApp::~OxApp()
{
    // Slots connected to this run while the interface, the scene and the plug-ins are all still
    // there.
    emit closing();
    d->closing = true;
    // Panes, tools and actions may come from plug-ins: they go first.
    destroyInterface();
    // Devices come from plug-ins too; their settings are kept for the next start.
    d->deviceMgr->storeSettings();
    d->deviceMgr.reset();
    // Deleted while the plug-ins are still up, since objects of classes they registered may be in
    // the scene.
    delete oxScene;
    oxScene = nullptr;
    for (OxPlugin* plugin : d->plugins)
        plugin->shutdown();
    for (const QPointer<QObject>& object : d->staticObjects)
        delete object.data();
    d->staticObjects.clear();
    d->renderMgr.reset();
    d->contentMgr.reset();
    d->textureBakerMgr.reset();
    d->importMgr.reset();
    d->exportMgr.reset();
    // Left to its QObject parent the engine would go only after the private members are destroyed;
    // here it goes while the undo stack still exists.
    delete d->engine;
    d->engine = nullptr;
    oxUndoStack = nullptr;
    d->undoStack.reset();
    // If another application object has taken over the global since, it is left alone.
    if (oxApp == this)
        oxApp = nullptr;
}

bool OxApp::initialize()
{
    if (d->initialized)
        return true;
    // Set before the plug-ins load, so that a nested call from one of their `startup` methods
    // returns at once instead of loading them again.
    d->initialized = true;
    loadPlugins(getPluginsPath());
    // A list separated by colons: `/a::/b` loads from /a and then /b, the empty part being
    // skipped.
    const QString extra = qEnvironmentVariable("NUVORA_EXTRA_PLUGINS");
    if (!extra.isEmpty())
        for (const QString& folder : extra.split(QLatin1Char(':'), Qt::SkipEmptyParts))
            loadPlugins(folder);
    // These come after the plug-in folders are loaded, so that classes registered by plug-ins are
    // known, and before the interface is built, which can then rely on them.
    d->renderMgr->createRenderers();
    d->textureBakerMgr->createBakers();
    d->deviceMgr->createDevices();
    emit pluginsLoaded();
    createInterface();
    return true;
}

// Works from the arguments passed in, not from those stored in `d`, and skips the program name at
// index 0.
int OxApp::answerCommandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc && argv; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return OxCommandLine::parse(arguments).answerWithoutRunning(stdout, stderr);
}

// Returns false when a command-line file failed or the event loop ended with a code other than 0.
// Calling it without `initialize` is fine, and a repeated call does not emit `starting` again.
bool OxApp::run(bool exec)
{
    initialize();
    d->running = true;
    const bool windowed = exec && !d->headless && getInterface();
    // Emitted once per application. With a window it waits for the first turn of the event loop,
    // after `show`; without one it goes out before the files are handled, as no loop will follow.
    const auto announceSetup = [this] {
        if (!d->setupAnnounced) {
            d->setupAnnounced = true;
            emit setupWizardComplete();
        }
    };
    if (!d->startingAnnounced) {
        d->startingAnnounced = true;
        emit starting();
    }
    if (!windowed)
        announceSetup();
    // A failed file does not keep the window from opening; it only counts in the return value.
    const bool filesOk = runCommandLineFiles();
    bool ok = filesOk;
    if (windowed) {
        getInterface()->show();
        QTimer::singleShot(0, this, announceSetup);
        ok = QCoreApplication::exec() == 0 && filesOk;
    }
    d->running = false;
    return ok;
}

bool OxApp::runCommandLineFiles()
{
    bool ok = true;
    for (const QString& file : d->files) {
        // Case is ignored, so `Test.KYA` runs as a script too; any other suffix goes to the
        // importer.
        if (QFileInfo(file).suffix().compare(QLatin1String("kya"), Qt::CaseInsensitive) == 0) {
            // The call stands before `&& ok` so that it is made even after an earlier failure: one
            // bad file does not stop those behind it.
            ok = runScriptFile(file) && ok;
            continue;
        }
        // The importer's 0 counts as success here.
        ok = d->importMgr->importFile(file) == 0 && ok;
    }
    return ok;
}

bool OxApp::runScriptFile(const QString& path)
{
    QString error;
    return runScriptFile(path, error);
}

// `error` is written only on failure. A script that cannot be loaded is also reported through
// `warning`, while one that fails as it runs is not.
bool OxApp::runScriptFile(const QString& path, QString& error)
{
    OxScript script;
    if (!script.loadFromFile(path)) {
        error = script.getError();
        warning(error);
        return false;
    }
    if (script.execute(d->engine))
        return true;
    error = QStringLiteral("Script error in %1 line %2: %3").arg(path).arg(script.getErrorLine()).arg(script.getError());
    // With a window nothing is printed; the caller gets the text through `error`.
    if (d->headless)
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
    return false;
}

QStringList OxApp::getCommandArguments() const
{
    return d->arguments;
}

// One byte for each part, the highest first, so that versions compare as plain integers: 3 << 24
// is 50331648, and with the 47 the result is 50331695.
int OxApp::getVersion() const
{
    // 3.0.0.47
    return 3 << 24 | 0 << 16 | 0 << 8 | 47;
}

QString OxApp::getVersionString() const
{
    return QStringLiteral(NUVORA_VERSION);
}

QString OxApp::getAppName() const
{
    return QCoreApplication::applicationName();
}

bool OxApp::isHeadless() const
{
    return d->headless;
}

// False in headless runs, and also before `createInterface` has made the window.
bool OxApp::usingInterface() const
{
    return getInterface() != nullptr;
}

bool OxApp::isRunning() const
{
    return d->running;
}

// True from Qt's `aboutToQuit` on, or from the destructor when the event loop never ran.
bool OxApp::isClosing() const
{
    return d->closing;
}

void OxApp::setRunning(bool running)
{
    d->running = running;
}

OxMainWindow* OxApp::getInterface() const
{
    return d->mainWindow.get();
}

QStyle* OxApp::getStyle() const
{
    return QApplication::style();
}

// Gives null in a headless run, although panes, tools and actions are made there as well.
OxMainWindow* OxApp::createInterface()
{
    // Whichever kind was built first, a further call builds nothing; a headless run gets null
    // again.
    if (d->mainWindow || d->headlessPanes)
        return d->mainWindow.get();
    if (d->headless) {
        // The three managers all exist before the first is filled, so that a pane or tool being
        // created can already reach the others through the getters.
        d->headlessPanes = std::make_unique<OxPaneMgr>();
        d->headlessViewports = std::make_unique<OxViewportMgr>();
        d->headlessActions = std::make_unique<OxActionMgr>();
        d->headlessPanes->createPanes();
        d->headlessViewports->createTools();
        d->headlessActions->createActions();
        // Scripts reach panes, actions and tools through these.
        qRegisterMetaType<OxPaneMgr*>();
        qRegisterMetaType<OxPane*>();
        qRegisterMetaType<OxActionMgr*>();
        qRegisterMetaType<OxAction*>();
        qRegisterMetaType<OxViewportMgr*>();
        d->headlessWindow =
            std::make_unique<OxHeadlessWindow>(d->headlessPanes.get(), d->headlessActions.get(), d->headlessViewports.get());
        d->engine->globalObject().setProperty(QStringLiteral("MainWindow"), d->engine->newQObject(d->headlessWindow.get()));
        return nullptr;
    }
    // Stored before `build` runs, so that `getInterface` and the manager getters answer while the
    // window is still being filled.
    d->mainWindow = std::make_unique<OxMainWindow>();
    // Saved-state scripts reach the window's managers through it, also those
    // that run while the window is built (the restored layout's).
    d->engine->globalObject().setProperty(QStringLiteral("MainWindow"), d->engine->newQObject(d->mainWindow.get()));
    d->mainWindow->build();
    return d->mainWindow.get();
}

// Does nothing when no interface was made. In both modes scripts lose `MainWindow` before it is
// destroyed, and the layout is saved while the panes still exist.
void OxApp::destroyInterface()
{
    if (d->mainWindow) {
        d->engine->globalObject().setProperty(QStringLiteral("MainWindow"), QScriptValue(QScriptValue::NullValue));
        d->mainWindow->saveLayout();
        d->mainWindow.reset();
    }
    if (d->headlessWindow) {
        d->engine->globalObject().setProperty(QStringLiteral("MainWindow"), QScriptValue(QScriptValue::NullValue));
        // Goes before the managers, as it was given plain pointers to them.
        d->headlessWindow.reset();
    }
    if (d->headlessPanes)
        d->headlessPanes->saveLayout();
    d->headlessActions.reset();
    d->headlessViewports.reset();
    d->headlessPanes.reset();
}

// Null until `createInterface` has run; the getters for actions and viewports choose between
// window and headless in the same way.
OxPaneMgr* OxApp::getPaneMgr() const
{
    return d->mainWindow ? d->mainWindow->getPaneMgr() : d->headlessPanes.get();
}

OxActionMgr* OxApp::getActionMgr() const
{
    return d->mainWindow ? d->mainWindow->getActionMgr() : d->headlessActions.get();
}

OxViewportMgr* OxApp::getViewportMgr() const
{
    return d->mainWindow ? d->mainWindow->getViewportMgr() : d->headlessViewports.get();
}

OxHelpMgr* OxApp::getHelpMgr() const
{
    return d->helpMgr;
}

Qt::KeyboardModifiers OxApp::modifierKeyState()
{
    return OxScriptGlobals::pressedModifiers();
}

// The active window comes first, so that a dialog opened from another dialog belongs to that one.
// Without any window the result is null.
QWidget* OxApp::getDialogParent() const
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return d->mainWindow.get();
}

QString OxApp::getAppDataPath() const
{
    return d->appData;
}

QString OxApp::getHomePath() const
{
    return d->stage + QStringLiteral("/home");
}

QString OxApp::getUtilitiesPath() const
{
    return d->stage + QStringLiteral("/utilities");
}

QString OxApp::getTempPath() const
{
    // Without a valid folder of its own the application works directly in the system's temporary
    // folder.
    return d->temp->isValid() ? d->temp->path() : QDir::tempPath();
}

QString OxApp::getPluginsPath() const
{
    return d->stage + QStringLiteral("/plugins");
}

QString OxApp::getResourcesPath() const
{
    return d->stage + QStringLiteral("/resources");
}

QString OxApp::getDocumentsPath() const
{
    // An application data folder set by the environment takes the documents with it, and only
    // there is the folder created; the usual one is returned without being made.
    if (!qEnvironmentVariableIsEmpty("NUVORA_APPDATA"))
        return ensureFolder(d->appData + QStringLiteral("/documents"));
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Nuvora");
}

QString OxApp::getDocumentationPath() const
{
    return d->stage + QStringLiteral("/documentation");
}

QString OxApp::getDataFolderPath() const
{
    return ensureFolder(d->appData + QStringLiteral("/data"));
}

QString OxApp::getDataFolderName() const
{
    return QStringLiteral("data/");
}

QString OxApp::getScriptsPath() const
{
    return d->stage + QStringLiteral("/scripts");
}

QString OxApp::getGeneratedScriptsPath() const
{
    return ensureFolder(d->appData + QStringLiteral("/scripts"));
}

QString OxApp::getShadersPath() const
{
    return d->stage + QStringLiteral("/shaders");
}

// Unlike the folder for generated scripts this one is not created here, so code that writes to it
// has to make sure it exists.
QString OxApp::getGeneratedShadersPath() const
{
    return d->appData + QStringLiteral("/shaders");
}

QString OxApp::getTempTextureConvertPath() const
{
    return ensureFolder(getTempPath() + QStringLiteral("/textureconvert"));
}

// A generated script hides an installed one of the same name. If neither exists, the path in the
// installation comes back, so the result need not name a file.
QString OxApp::getAbsoluteScriptPath(const QString& name) const
{
    if (QFileInfo(name).isAbsolute())
        return name;
    const QString generated = QDir(getGeneratedScriptsPath()).filePath(name);
    if (QFileInfo::exists(generated))
        return generated;
    return QDir(getScriptsPath()).filePath(name);
}

// Makes up a name of `ox` and 12 hexadecimal digits until one is free. No file is created, so the
// name is not reserved.
QString OxApp::getTempFilename() const
{
    const QDir temp(getTempPath());
    for (;;) {
        const QString candidate = temp.filePath(QStringLiteral("ox") + QUuid::createUuid().toString(QUuid::Id128).left(12));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

// On failure `total` and `free` keep their old values. What counts as free is the space open to
// this user, which can be less than all unused space.
bool OxApp::getDiskSpace(const QString& path, qint64& total, qint64& free) const
{
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return false;
    total = storage.bytesTotal();
    free = storage.bytesAvailable();
    return true;
}

QString OxApp::getLogFilePath() const
{
    return d->appData + QStringLiteral("/log.txt");
}

void OxApp::log(const QString& text)
{
    std::lock_guard<std::mutex> lock(d->logMutex);
    // Opened at the first line and kept open. If that fails the line is dropped, and the next call
    // tries again.
    if (!d->logFile.isOpen()) {
        d->logFile.setFileName(getLogFilePath());
        if (!d->logFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            return;
    }
    d->logFile.write(text.toUtf8());
    d->logFile.write("\n");
    // Flushed after each line, so that the last lines are in the file even if the program ends
    // abruptly.
    d->logFile.flush();
}

// Goes to the log with a prefix and to the status line without one; stderr is added when there is
// no window to show it.
void OxApp::warning(const QString& text)
{
    log(QStringLiteral("Warning: ") + text);
    if (!usingInterface())
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    statusLine(text);
}

void OxApp::statusLine(const QString& text, bool alsoLog)
{
    if (alsoLog)
        log(text);
    // The signal is emitted on the object's own thread. From another thread the text is posted,
    // and `customEvent` calls this method again over there.
    if (QThread::currentThread() != thread()) {
        QCoreApplication::postEvent(this, new OxLogEvent(text, true));
        return;
    }
    emit statusLineChanged(text);
}

void OxApp::startProgress(const QString& text, int steps, bool canCancel, bool showBar)
{
    Q_UNUSED(showBar);
    // When the state answers false, no new progress is announced: the display is refreshed and
    // neither the status line nor `progressStarted` follows.
    if (!d->progress.start(text, steps, canCancel)) {
        emitProgressChanged();
        return;
    }
    statusLine(text);
    emit progressStarted(text, steps, canCancel);
    // The pump serves the window's events, so it is made, on first use, only on the object's own
    // thread and with a window. Progress begun on another thread does not start it.
    if (QThread::currentThread() == thread() && getInterface()) {
        if (!d->pump)
            d->pump = std::make_unique<OxProgressPump>(getInterface());
        d->pump->start();
    }
    emitProgressChanged();
}

// May run event handlers: a refresh lets the window's events through, so slots can be called
// before this returns. The same holds for `setProgress`.
void OxApp::stepProgress(int steps)
{
    if (d->progress.step(steps))
        emitProgressChanged();
}

void OxApp::setProgress(int value)
{
    if (d->progress.set(value))
        emitProgressChanged();
}

bool OxApp::progressIsActive() const
{
    return d->progress.isActive();
}

bool OxApp::progressIsCancelled() const
{
    return d->progress.isCancelled();
}

void OxApp::enableProgressCancel(bool enable)
{
    d->progress.enableCancel(enable);
    emit progressCancelEnabled(enable);
}

bool OxApp::progressCanCancel() const
{
    return d->progress.snapshot().canCancel;
}

// Interrupts nothing by itself: long work has to ask `progressIsCancelled` now and then and end on
// its own.
void OxApp::cancelProgress()
{
    d->progress.cancel();
}

void OxApp::pauseProgress()
{
    d->progress.pause();
}

void OxApp::resumeProgress()
{
    d->progress.resume();
}

void OxApp::finishProgress()
{
    // A false answer leaves the pump, the terminal line and the listeners untouched.
    if (!d->progress.finish())
        return;
    // The pump belongs to the object's own thread: called from there it is finished directly, from
    // any other thread through the event queue.
    if (OxProgressPump* pump = d->pump.get())
        QMetaObject::invokeMethod(
            pump, [pump] { pump->finish(); }, QThread::currentThread() == thread() ? Qt::DirectConnection : Qt::QueuedConnection);
    {
        // This can run on a worker while the object's thread updates the same terminal line in
        // `emitProgressChanged`.
        std::lock_guard<std::mutex> lock(d->terminalMutex);
        d->terminal->finish();
    }
    emit progressFinished();
}

// Runs `work` on a second thread while the caller keeps the window's events going. It returns only
// after the join, so capturing locals by reference is fine. `work` must not throw, as an exception
// leaving a thread ends the program.
void OxApp::runResponsively(const std::function<void()>& work)
{
    std::atomic<bool> done{false};
    std::thread worker([&work, &done] {
        work();
        done = true;
    });
    // Looks every 5 ms or so; without a pump this is a plain wait and no events are handled.
    while (!done.load()) {
        if (d->pump)
            d->pump->pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    worker.join();
}

void OxApp::setBusyCursor()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

// Qt stacks override cursors, so each `setBusyCursor` needs one call of this. With none set it
// does nothing.
void OxApp::clearBusyCursor()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) && QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

int OxApp::getProgressValue() const
{
    return d->progress.snapshot().value;
}

int OxApp::getProgressSteps() const
{
    return d->progress.snapshot().steps;
}

QString OxApp::getProgressText() const
{
    return d->progress.snapshot().text;
}

// Shows the current state: on the object's own thread it updates the terminal line, emits the
// signal and lets events through, and from another thread it posts a request for that.
void OxApp::emitProgressChanged()
{
    if (QThread::currentThread() != thread()) {
        // One pending refresh is enough: it reads the state when it runs.
        if (!d->refreshPosted.exchange(true))
            QCoreApplication::postEvent(this, new OxProgressUpdateEvent(-1));
        return;
    }
    const OxProgressState::Snapshot state = d->progress.snapshot();
    // A pause silences the terminal line only; the signal is still emitted.
    if (!d->progress.isPaused()) {
        std::lock_guard<std::mutex> lock(d->terminalMutex);
        d->terminal->update(state.text, state.value, state.steps);
    }
    emit progressChanged(state.value, state.steps);
    // Comes last, because the handlers it runs may change or finish the progress, and nothing
    // after it relies on the state read above.
    if (d->pump)
        d->pump->pump();
}

void OxApp::customEvent(QEvent* event)
{
    switch (int(event->type())) {
    case OxProgressEvent::StepType:
        stepProgress(static_cast<OxProgressEvent*>(event)->amount());
        break;
    case OxProgressEvent::UpdateType: {
        const int value = static_cast<OxProgressEvent*>(event)->amount();
        // A negative amount asks for a refresh, as `emitProgressChanged` posts it with -1; 0 or
        // more is a new value, so 40 sets the progress to 40.
        if (value < 0) {
            // Cleared before the state is read: a change made from here on posts a new event,
            // while clearing it afterwards could lose that change.
            d->refreshPosted = false;
            emitProgressChanged();
        } else {
            setProgress(value);
        }
        break;
    }
    case OxLogEvent::LogType: {
        auto* logEvent = static_cast<OxLogEvent*>(event);
        if (logEvent->isStatusLine())
            statusLine(logEvent->text());
        else
            log(logEvent->text());
        break;
    }
    default:
        QObject::customEvent(event);
    }
}

QScriptEngine* OxApp::getScriptEngine() const
{
    return d->engine;
}

int OxApp::loadPlugins(const QString& folder)
{
    OxPluginLoader loader([this](const QString& message) { log(message); });
    const QList<OxPlugin*> plugins = loader.loadFolder(folder);
    for (OxPlugin* plugin : plugins) {
        // A plug-in that the loader returns again is neither registered nor started a second time.
        if (d->plugins.contains(plugin))
            continue;
        d->plugins.append(plugin);
        // Registered before `startup`, so that a plug-in can already create its own classes by
        // name in there.
        for (int i = 0; i < plugin->getNumClassFactories(); ++i)
            registerClassFactory(plugin->getClassFactory(i));
        // A plug-in that fails to start stays in the list with its classes registered, and
        // `shutdown` is called on it at the end like on the others.
        if (!plugin->startup())
            log(QStringLiteral("Plug-in %1 failed to start").arg(plugin->getName()));
        log(QStringLiteral("Loaded plug-in %1").arg(plugin->getName()));
    }
    // Counts what the loader returned, including plug-ins that were known already.
    return plugins.size();
}

int OxApp::getNumPlugins() const
{
    return d->plugins.size();
}

// An index out of range gives null, as it does in `getClassFactory`.
OxPlugin* OxApp::getPlugin(int index) const
{
    return d->plugins.value(index);
}

bool OxApp::registerClassFactory(OxClassFactory* factory)
{
    if (!factory)
        return false;
    const QString name = factory->className();
    // Load order decides between two classes of one name: a later plug-in cannot replace a class
    // registered before it.
    if (d->factoriesByName.contains(name)) {
        log(QStringLiteral("Class %1 is registered twice; the first registration is kept").arg(name));
        return false;
    }
    // The list keeps the order of registration for access by index and the hash serves the lookup
    // by name; both have to hold the same factories.
    d->factories.append(factory);
    d->factoriesByName.insert(name, factory);
    factory->registerClass(d->engine);
    return true;
}

OxClassFactory* OxApp::findClassFactory(const QString& className) const
{
    return d->factoriesByName.value(className);
}

int OxApp::getNumClassFactories() const
{
    return d->factories.size();
}

OxClassFactory* OxApp::getClassFactory(int index) const
{
    return d->factories.value(index);
}

// An unknown class name gives null.
QObject* OxApp::createInstance(const QString& className) const
{
    const OxClassFactory* factory = findClassFactory(className);
    return factory ? factory->newInstance() : nullptr;
}

// A handler set with `setURLHandler` takes over completely, and its failures are its own matter;
// an empty one brings the desktop's handling back.
void OxApp::showURL(const QUrl& url)
{
    if (d->urlHandler)
        d->urlHandler(url);
    else if (!QDesktopServices::openUrl(url))
        warning(tr("Cannot open %1.").arg(url.toString()));
}

void OxApp::setURLHandler(URLHandler handler)
{
    d->urlHandler = std::move(handler);
}

OxRenderMgr* OxApp::getRenderMgr() const
{
    return d->renderMgr.get();
}

OxTextureBakerMgr* OxApp::getTextureBakerMgr() const
{
    return d->textureBakerMgr.get();
}

OxDeviceMgr* OxApp::getDeviceMgr() const
{
    return d->deviceMgr.get();
}

// Not held in `d` like the other managers, so the destructor does not touch it.
OxImageMgr* OxApp::getImageMgr() const
{
    return OxImageMgr::instance();
}

OxContentMgr* OxApp::getContentMgr() const
{
    return d->contentMgr.get();
}

OxImportMgr* OxApp::getImportMgr() const
{
    return d->importMgr.get();
}

OxExportMgr* OxApp::getExportMgr() const
{
    return d->exportMgr.get();
}

QString OxApp::getCurrentAuthor() const
{
    return d->currentAuthor;
}

void OxApp::setCurrentAuthor(const QString& name)
{
    d->currentAuthor = name;
}

// Hands the object over: the destructor deletes it after the plug-ins have shut down. Null and an
// object already registered are ignored, so nothing is listed twice.
void OxApp::registerStaticObject(QObject* object)
{
    if (object && !d->staticObjects.contains(object))
        d->staticObjects.append(object);
}

// Without an application the object is not taken over and stays with the caller.
void oxRegisterStaticObject(QObject* object)
{
    if (oxApp)
        oxApp->registerStaticObject(object);
}
