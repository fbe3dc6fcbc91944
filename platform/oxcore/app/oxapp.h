#pragma once

#include "oxcore_export.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QScriptEngine;
class QStyle;
class QUrl;
class QWidget;
class OxActionMgr;
class OxClassFactory;
class OxDeviceMgr;
class OxHelpMgr;
class OxExportMgr;
class OxImportMgr;
class OxPaneMgr;
class OxViewportMgr;
class OxPlugin;
class OxMainWindow;
class OxScript;
class OxUndoStack;
class OxRenderMgr;
class OxTextureBakerMgr;
class OxImageMgr;
class OxContentMgr;

// The application object: owns the Qt application, the script engine, the
// plug-ins and their class factories, the folders, the log and the progress
// state. One instance per process, reachable as `oxApp`.
class OXCORE_EXPORT OxApp : public QObject {
    Q_OBJECT
    // The application's version packed as major << 24 | minor << 16 | revision << 8 | build.
    Q_PROPERTY(int version READ getVersion CONSTANT)
    Q_PROPERTY(QString appName READ getAppName CONSTANT)
public:
    // `interactive`: the application may show its main window; `hosted`: it
    // runs inside another program, which initialises it instead of run().
    OxApp(int argc, char** argv, bool interactive, bool hosted);
    ~OxApp() override;

    // Answers --help, --version and unknown options before any application
    // object exists: the exit status then, or -1 when the program should run.
    static int answerCommandLine(int argc, char** argv);

    // Loads the plug-ins, runs the scripts and opens the files of the command
    // line; with `exec` it then runs the main loop unless headless.
    // Returns true for a normal end (every script succeeded).
    bool run(bool exec);
    // Start-up without the main loop (plug-ins and managers), for hosts and tests.
    bool initialize();

    Q_INVOKABLE QStringList getCommandArguments() const;
    int getVersion() const;
    // The project's version as text ("3.0"), as --version prints it.
    Q_INVOKABLE QString getVersionString() const;
    QString getAppName() const;
    Q_INVOKABLE bool isHeadless() const;
    bool usingInterface() const;
    bool isRunning() const;
    // True from the start of shutdown: the main loop is quitting or the
    // application object is being destroyed.
    bool isClosing() const;
    // For hosts and tests that run the event loop themselves.
    void setRunning(bool running);
    // The main window; null when headless.
    OxMainWindow* getInterface() const;
    QWidget* getDialogParent() const;
    // The modifier keys held now (what the script functions shiftPressed()
    // and ctrlPressed() see, a test's override included).
    static Qt::KeyboardModifiers modifierKeyState();
    QStyle* getStyle() const;

    // Builds the main window with its managers, or only the managers when
    // headless, creating every registered pane, tool and action; initialize()
    // calls it after loading the plug-ins. Returns the window (null when headless).
    OxMainWindow* createInterface();
    // Saves the layout and destroys the window and the managers.
    void destroyInterface();
    // The managers of the window, or the headless ones; null before createInterface.
    OxPaneMgr* getPaneMgr() const;
    OxActionMgr* getActionMgr() const;
    OxViewportMgr* getViewportMgr() const;
    Q_INVOKABLE OxHelpMgr* getHelpMgr() const;

    // Folders.
    Q_INVOKABLE QString getAppDataPath() const;
    Q_INVOKABLE QString getHomePath() const;
    Q_INVOKABLE QString getUtilitiesPath() const;
    Q_INVOKABLE QString getTempPath() const;
    Q_INVOKABLE QString getPluginsPath() const;
    Q_INVOKABLE QString getResourcesPath() const;
    Q_INVOKABLE QString getDocumentsPath() const;
    QString getDocumentationPath() const;
    QString getDataFolderPath() const;
    // The data folder's path inside a content folder, ending in "/"
    // ("data/"): content-relative paths of generated files begin with it.
    Q_INVOKABLE QString getDataFolderName() const;
    Q_INVOKABLE QString getScriptsPath() const;
    QString getGeneratedScriptsPath() const;
    Q_INVOKABLE QString getShadersPath() const;
    // Shaders the application compiles for the user, searched after the staged ones.
    QString getGeneratedShadersPath() const;
    QString getTempTextureConvertPath() const;
    Q_INVOKABLE QString getAbsoluteScriptPath(const QString& name) const;
    // A new, unused file name in the temporary folder, without extension.
    Q_INVOKABLE QString getTempFilename() const;
    // Fills the total and free bytes of the volume holding `path`.
    bool getDiskSpace(const QString& path, qint64& total, qint64& free) const;

    // Reporting. All of these may be called from any thread.
    Q_INVOKABLE void log(const QString& text);
    Q_INVOKABLE void warning(const QString& text);
    Q_INVOKABLE void statusLine(const QString& text, bool alsoLog = false);
    QString getLogFilePath() const;

    // Progress: one operation at a time; nested starts only count depth.
    Q_INVOKABLE void startProgress(const QString& text, int steps, bool canCancel = false, bool showBar = true);
    Q_INVOKABLE void stepProgress(int steps = 1);
    void setProgress(int value);
    bool progressIsActive() const;
    Q_INVOKABLE bool progressIsCancelled() const;
    void enableProgressCancel(bool enable);
    bool progressCanCancel() const;
    // As the window's Cancel: ends the operation in progress when it can be cancelled.
    Q_INVOKABLE void cancelProgress();
    void pauseProgress();
    void resumeProgress();
    Q_INVOKABLE void finishProgress();
    // Runs `work` on a worker thread and returns when it is done; meanwhile an
    // operation in progress keeps the window repainting and its Cancel live,
    // as its progress reports do. For one long call that reports nothing.
    void runResponsively(const std::function<void()>& work);
    int getProgressValue() const;
    int getProgressSteps() const;
    QString getProgressText() const;
    // The wait cursor over the whole interface while a long operation runs;
    // nothing without an interface. clearBusyCursor takes back one set.
    void setBusyCursor();
    void clearBusyCursor();

    // Script engine and scripts.
    QScriptEngine* getScriptEngine() const;
    Q_INVOKABLE bool runScriptFile(const QString& path);
    // The same; on failure `error` says what went wrong, and where.
    bool runScriptFile(const QString& path, QString& error);

    // Plug-ins and class factories.
    int loadPlugins(const QString& folder);
    int getNumPlugins() const;
    OxPlugin* getPlugin(int index) const;
    OxClassFactory* findClassFactory(const QString& className) const;
    int getNumClassFactories() const;
    OxClassFactory* getClassFactory(int index) const;
    bool registerClassFactory(OxClassFactory* factory);
    // Creates an instance of a registered class, or null.
    Q_INVOKABLE QObject* createInstance(const QString& className) const;

    // Managers.
    Q_INVOKABLE OxRenderMgr* getRenderMgr() const;
    Q_INVOKABLE OxTextureBakerMgr* getTextureBakerMgr() const;
    // The input devices of the plug-ins.
    OxDeviceMgr* getDeviceMgr() const;
    Q_INVOKABLE OxImageMgr* getImageMgr() const;
    // Content folders and drop options.
    Q_INVOKABLE OxContentMgr* getContentMgr() const;
    // Imports files through the importers of the plug-ins.
    Q_INVOKABLE OxImportMgr* getImportMgr() const;
    // Writes the scene through the exporters of the plug-ins.
    Q_INVOKABLE OxExportMgr* getExportMgr() const;

    // The person named as the author of what the application writes (the
    // author of exported documents); empty when nobody is set.
    Q_INVOKABLE QString getCurrentAuthor() const;
    Q_INVOKABLE void setCurrentAuthor(const QString& name);

    // Keeps an object alive until the application shuts down.
    void registerStaticObject(QObject* object);

    // Opens the address with the desktop's handler (browser, file browser),
    // or hands it to the handler set below.
    Q_INVOKABLE void showURL(const QUrl& url);
    // Tests receive the addresses here instead of a browser opening; an
    // empty handler restores the desktop's.
    using URLHandler = std::function<void(const QUrl&)>;
    void setURLHandler(URLHandler handler);

Q_SIGNALS:
    void statusLineChanged(const QString& text);
    void progressStarted(const QString& text, int steps, bool canCancel);
    void progressChanged(int value, int steps);
    void progressFinished();
    void progressCancelEnabled(bool enabled);
    void saveStateScript(OxScript& script);
    void pluginsLoaded();
    // Start-up is complete: the plug-ins are started and the main window is
    // shown (or the headless run has begun). Emitted once, from the main
    // loop's first turn.
    void setupWizardComplete();
    // The plug-ins are started and the interface built: emitted once, just
    // before the main loop or the headless run.
    void starting();
    // Shutdown begins: the interface and the managers are still there.
    void closing();

protected:
    void customEvent(QEvent* event) override;

private:
    bool runCommandLineFiles();
    void emitProgressChanged();
    struct Private;
    std::unique_ptr<Private> d;
};

extern OXCORE_EXPORT OxApp* oxApp;

// Keeps `object` alive until shutdown; see OxApp::registerStaticObject.
OXCORE_EXPORT void oxRegisterStaticObject(QObject* object);
