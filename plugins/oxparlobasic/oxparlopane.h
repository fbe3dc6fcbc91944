/*
 * Keeps the state of a lip-sync run in one pane: the sound clip, the configuration, the figure
 * concerned and the outcome of the run. The public slots are its entry points, and the engine is
 * reached through a ParloEngine pointer, so another engine object can take its place. Calls with a
 * numeric outcome return a plain int, to be read against the enum that fits the call. Figures are
 * held by guarded pointers, so a deleted figure reads as null instead of dangling.
 */
#pragma once

#include "lscconfiguration.h"
#include "oxpane.h"
#include "oxskeleton.h"
#include "oxtime.h"
#include "talkback.h"

#include <QImage>
#include <QMap>
#include <QPointer>
#include <QString>
#include <memory>

class OxActionMenu;
class OxAudioClip;
class OxFileFilter;
class OxFloatProperty;
class OxNode;
class ParloEngine;
class OxQ3ButtonGroup;
class QDir;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QTimer;
class QToolButton;

// The lip-sync pane: a sound (loaded or recorded), its transcript and the
// figure's configuration, which say what the speech engine analyses and
// which of the figure's channels its result drives.
class OxParloPane : public OxPane {
    Q_OBJECT
public:
    // Results of the configuration calls; a file that cannot be opened, or
    // that names no channel, is a FileError.
    enum ConfigResult { ConfigOk = 0, ChannelNotPlaced = 81, FileError = 516 };
    // Results of applying an analysis and of writing its phoneme data.
    enum AnalysisResult { AnalysisOk = 0, AnalysisCountError = 98, DumpFileError = 512 };
    // Engine slopes per second become key slopes per scene tick step with this factor.
    static constexpr float kSlopeFactor = 0.20833333f;
    // Where the outside lip-sync program's path is remembered, and its file name.
    static const QString SettingsGroup;
    static const QString ProgramPathKey;
    static const QString ProgramName;

    OxParloPane();
    // Must be defined where OxAudioClip is a complete type: m_soundClip is a unique_ptr to a class
    // that is only forward-declared here, so a defaulted destructor in this header would not
    // compile for files that lack the full class.
    ~OxParloPane() override;

    QSize sizeHint() const override;
    int getOptionsMenuVersion() override;

    QString getParloFolder() const;
    QString getDataFolder() const;
    QString getConfigurationFolder() const;
    QString getEvaluationSoundsFolder() const;
    void showProblemBox();

    // The int is a ConfigResult. Compare it with ConfigOk; it is not a boolean, and success is 0.
    int loadConfigFile(const QString& path);
    int writeEngineMappingFile(const QString& path);
    void loadFigureConfigMap();
    QString findConfigFileForFigure(OxNode* figure);
    static QString readFigureGeometryPath(const QString& path);
    static int gestureIndex(const QString& name);

    OxFloatProperty* findChannelProperty(const QString& boneName, const QString& channelName) const;
    // The int is an AnalysisResult. The analysis is passed as a bare handle, while its lifetime
    // belongs to the ParloAnalysis that holds it, so do not keep the pointer after the call.
    int applyAnalysis(TALKBACK_ANALYSIS* analysis);
    void removePreviousLipSync();
    // Static, so it knows nothing of the last run: the caller supplies both the property and the
    // range.
    static void deleteKeysInRange(OxFloatProperty* property, OxTime start, OxTime end);
    int writeAnalysisDump(TALKBACK_ANALYSIS* analysis, const QString& path);
    void runAnalysis();

    // The folder is a non-const reference, so do not count on it naming the same directory after
    // the call. The hit comes back through `result`, and the bool tells whether to read it.
    bool findFileInTree(QDir& folder, const QString& name, QString* result, const QString& label, int budget, int maxDepth,
                        int depth);
    static QImage getEmbeddedImage(const QString& name);
    void scanTransferFile(const QString& path);
    QString transferFilePath() const { return m_transferFilePath; }
    // Converts the guarded pointer to a plain one, null once the figure is gone. Test it at each
    // use and do not store it. These inline conversions are also why oxskeleton.h is included
    // rather than OxSkeleton forward-declared.
    OxSkeleton* handOffFigure() const { return m_handOffFigure; }
    void buildOptionsMenu(OxActionMenu* menu) override;

    // The engine calls go through `engine` (null: the engine itself); the pane does not own it.
    void setEngine(ParloEngine* engine);
    // Only stores the figure: no analysis starts and no ownership passes.
    void setLipSynchedFigure(OxSkeleton* figure) { m_lipSynchedFigure = figure; }
    void setAnalysisStartTime(OxTime time) { m_analysisStartTime = time; }
    OxTimeRange lastLipSyncRange() const { return m_lastLipSyncRange; }
    OxTime soundEndTime() const { return m_soundEndTime; }
    // Refers to the pane's own list, so copy it if it has to outlast a later change.
    const QStringList& missingChannels() const { return m_missingChannels; }

    const LscConfiguration& configuration() const { return m_configuration; }
    const QMap<QString, QString>& figureMap() const { return m_figureMap; }
    // The pane keeps ownership. The pointer is null while there is no clip and dangles once
    // m_soundClip is replaced.
    OxAudioClip* soundClip() const { return m_soundClip.get(); }
    QString soundPath() const { return m_soundPath; }
    QString configPath() const { return m_configPath; }
    int recordingDevice() const { return m_recordingDevice; }
    OxSkeleton* lipSynchedFigure() const { return m_lipSynchedFigure; }

Q_SIGNALS:
    // The flag is true when the timeline is hidden, so a receiver that wants "shown" has to negate
    // it.
    void timelineInvisible(bool invisible);

public Q_SLOTS:
    void nodeRemoved(OxNode* node);
    void soundFileBrowse();
    void setSoundFile(QString path);
    void soundFilePlay();
    void soundFileStop();
    void soundFileRecord(bool onOff);
    void textFileBrowse();
    void setTextFile(QString fileName);
    void configFileBrowse();
    void setConfigFile(QString fileName, bool updateLineEdit);
    // The one-argument overload can take a signal that carries just a string. As the name is
    // overloaded, a connection by member pointer has to choose one with qOverload.
    void setConfigFile(QString fileName);
    void selectionChanged(OxNode* node);
    void analyzeClicked();
    void launchParloProClicked();
    void backFromParlo();
    // The path is an in-out reference and the bool carries the success, so read the path only
    // after true.
    bool findParloPro(QString& parloProPath);
    bool browseForParloPro(QString& parloProPath);
    void recordIdle();
    void openTimelineButtonClicked();
    void timelineChanged(bool onOff);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildWidgets();
    void startEngine();
    void warn(const QString& caption, const QString& text);
    static QString askFileToOpen(const QString& caption, const QString& start, const OxFileFilter& filter);
    void followTimePane(OxPane* pane);
    void updateDetailsIcon();
    void startRecording();
    void finishRecording();
    QString askRecordingPath();
    void closeRecordingDevice();
    bool runAnalysisSteps();
    OxSkeleton* chooseFigure(const QString& title);
    int askRemoveOldLipSync();
    bool searchDrives(QString& found);
    QString handOffFigureFile(OxSkeleton* figure);
    QString writeTranscriptFile();
    QString analysisConfigPath(OxSkeleton* figure);
    void placeSound();
    void noteMissingChannel(const QString& kind, const QString& entry);
    // The four references are outputs for the stretch from `key` to the key after it: the slope
    // leaving this key and the slope entering the next. The last key has no follower, which is why
    // keyCount is passed: with a count of 5, key 4 is the last.
    bool readKey(TALKBACK_ANALYSIS* analysis, int kind, int track, int key, int keyCount, double& time, double& value,
                 double& slopeOut, double& nextSlopeIn);
    OxFloatProperty* channelProperty(const QString& entry) const;
    void logEngineError(const QString& format, int code);
    void reportEngineWarnings(TALKBACK_ANALYSIS* analysis);

    QWidget* m_detailsBox = nullptr;
    OxQ3ButtonGroup* m_soundGroup = nullptr;
    QLineEdit* m_soundPathEdit = nullptr;
    QLineEdit* m_textPathEdit = nullptr;
    QTextEdit* m_transcriptEdit = nullptr;
    QLineEdit* m_configPathEdit = nullptr;
    QPushButton* m_recordButton = nullptr;
    QProgressBar* m_recordLevel = nullptr;
    QTimer* m_levelTimer = nullptr;
    QToolButton* m_detailsSwitcher = nullptr;
    std::unique_ptr<OxAudioClip> m_soundClip;
    QString m_soundPath;
    QString m_configPath;
    LscConfiguration m_configuration;
    QMap<QString, QString> m_figureMap;
    // Cleared by Qt when the figure is deleted, so a null here can mean "never set" or "deleted
    // since".
    QPointer<OxSkeleton> m_lipSynchedFigure;
    // Held weakly: the figure may be deleted while the outside program runs.
    QPointer<OxSkeleton> m_handOffFigure;
    QString m_transferFilePath;
    // Both values start at the largest 32-bit int, so before a run has set the range it cannot be
    // mistaken for one at tick 0.
    OxTimeRange m_lastLipSyncRange{2147483647, 2147483647};
    OxTime m_analysisStartTime = 0;
    OxTime m_soundEndTime = 0;
    QStringList m_missingChannels;
    // Has no initializer, unlike its neighbours, so each constructor has to set it before an
    // engine call is made.
    ParloEngine* m_engine;
    int m_recordingDevice = -1;
};
