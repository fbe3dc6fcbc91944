/*
 * Turns a sound, an optional transcript and a channel configuration into animation keys on a
 * chosen figure. A run goes from analyzeClicked() to runAnalysisSteps(), which picks the figure,
 * loads the configuration, writes the engine's mapping file, analyses the sound and has
 * applyAnalysis() set the keys. A second route hands the figure to an outside program and imports
 * the animation it leaves. Both record the figure, its channels and the time range in members,
 * because removePreviousLipSync() needs all three to find the old keys, so these must be replaced
 * only after the removal.
 */
#include "oxparlopane.h"

#include "lscreader.h"
#include "oxactionmenu.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxaudioclip.h"
#include "oxbone.h"
#include "oxcontentmgr.h"
#include "oxdrivelist.h"
#include "oxfiledialog.h"
#include "oxfilefilter.h"
#include "oxfileio.h"
#include "oxfloatproperty.h"
#include "oxhelpmgr.h"
#include "oximportmgr.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxmorph.h"
#include "oxnodedlg.h"
#include "oxobject.h"
#include "oxpanemgr.h"
#include "oxq3buttongroup.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxsourcefiledata.h"
#include "oxstyle.h"
#include "oxundostackhold.h"
#include "oxwaverecorder.h"
#include "parloanalysis.h"
#include "parloembeddedimage.h"
#include "parloengine.h"
#include "parlofigurefiles.h"
#include "parlomappingfile.h"
#include "parlotransferreader.h"
#include "talkback.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The time pane is known here by its class name alone: for finding it, for recognising it when a
// pane is added and for showing it.
const QString TimePaneClass = QStringLiteral("OxTimePane");
const QSize MinimumPaneSize(245, 160);

// Has to equal the text LscReader puts between bone and channel, since the entries it builds are
// split again on this separator.
const QString ChannelSeparator = QStringLiteral("**");

QPushButton* newButton(const QString& text, const char* name)
{
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    return button;
}

QPushButton* addButton(QLayout* layout, const QString& text, const char* name)
{
    QPushButton* button = newButton(text, name);
    layout->addWidget(button);
    return button;
}

QLabel* addLabel(QLayout* layout, const QString& text, const char* name)
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    layout->addWidget(label);
    return label;
}

// A path edit with its "..." button in a row of `layout`.
QLineEdit* addPathRow(QBoxLayout* layout, int spacing, const char* editName, const char* buttonName, QPushButton*& browse)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(editName));
    row->addWidget(edit);
    browse = addButton(row, QStringLiteral("..."), buttonName);
    layout->addLayout(row);
    return edit;
}

// The companion transcript of a sound: its extension replaced by ".txt".
QString companionTextFile(const QString& soundPath)
{
    // Only the last dot counts: "take.1.wav" becomes "take.1.txt", and a name without a dot simply
    // gains ".txt".
    const int dot = soundPath.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? soundPath : soundPath.left(dot)) + QLatin1String(".txt");
}

} // namespace

// The widgets come first because updateDetailsIcon() uses the switcher that buildWidgets()
// creates. A failed engine start or an unreadable figure map is reported but does not stop the
// construction.
OxParloPane::OxParloPane() : OxPane(QStringLiteral("Lip Sync")), m_engine(&ParloEngine::standard())
{
    buildWidgets();
    startEngine();
    loadFigureConfigMap();
    if (oxScene)
        connect(oxScene, &OxScene::nodeRemoved, this, &OxParloPane::nodeRemoved);
    setMinimumSize(MinimumPaneSize);
    updateDetailsIcon();
    if (OxPaneMgr* panes = oxApp ? oxApp->getPaneMgr() : nullptr) {
        // Covers a time pane that exists already; the connection below covers one that is added
        // later.
        followTimePane(panes->findPane(TimePaneClass));
        // The time pane may come from a plug-in loaded after this one.
        connect(panes, &OxPaneMgr::paneAdded, this, &OxParloPane::followTimePane);
    }
}

OxParloPane::~OxParloPane()
{
    const int result = TalkBackShutdownLibrary();
    if (result != TALKBACK_NOERR) {
        if (oxApp)
            oxApp->log(QStringLiteral("Parlo TalkBack shutdown error: %1").arg(ParloEngine::errorText(result)));
        showProblemBox();
    }
    // The level timer and bar used here are children of the pane. They still exist now, since the
    // base class destructor deletes them after this body has run.
    closeRecordingDevice();
}

void OxParloPane::buildWidgets()
{
    const int g = OxStyle::customMetric(OxStyle::MarginMetric);
    const int m = 2 * g;

    auto* scrollView = new QScrollArea(this);
    scrollView->setObjectName(QStringLiteral("ParloPaneScrollView"));
    scrollView->setWidgetResizable(true);
    scrollView->setFrameShape(QFrame::NoFrame);
    scrollView->setMinimumSize(MinimumPaneSize);
    auto* paneLayout = new QVBoxLayout(this);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->setSpacing(0);
    paneLayout->addWidget(scrollView, 1);

    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("ParloPaneScrollViewContents"));
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(m, m, m, m);
    layout->setSpacing(m);

    m_soundGroup = new OxQ3ButtonGroup(QStringLiteral("Sound File: "), Qt::Vertical);
    m_soundGroup->setObjectName(QStringLiteral("ParloSoundFileButtonGroup"));
    m_soundGroup->layout()->setContentsMargins(4 * g, 4 * g, 4 * g, 4 * g);
    m_soundGroup->layout()->setSpacing(m);
    QPushButton* load = newButton(QStringLiteral("Load"), "ParloLoadSoundButton");
    QPushButton* listen = newButton(QStringLiteral("Listen"), "ParloSoundFilePlayButton");
    m_recordButton = newButton(QStringLiteral("Record"), "ParloSoundFileRecordButton");
    // Being checkable, the button reports through toggled(), whose bool tells soundFileRecord()
    // whether to start or to finish.
    m_recordButton->setCheckable(true);
    // Placed in the group's box but not in its exclusive set: Record switches on and off alone.
    for (QPushButton* button : {load, listen, m_recordButton})
        m_soundGroup->layout()->addWidget(button);
    // The input's loudness while recording.
    m_recordLevel = new QProgressBar;
    m_recordLevel->setObjectName(QStringLiteral("ParloRecordLevel"));
    m_recordLevel->setRange(0, 100);
    m_recordLevel->setTextVisible(false);
    m_recordLevel->hide();
    m_soundGroup->layout()->addWidget(m_recordLevel);
    m_levelTimer = new QTimer(this);
    m_levelTimer->setInterval(50);
    // The level is handled as a fraction of the full scale: 0.37 shows as 37 on the 0 to 100 bar.
    // The timer runs from startRecording() until closeRecordingDevice(), so a device is open
    // whenever it ticks.
    connect(m_levelTimer, &QTimer::timeout, this,
            [this] { m_recordLevel->setValue(int(100 * OxWaveRecorder::level(m_recordingDevice))); });
    connect(load, &QPushButton::clicked, this, &OxParloPane::soundFileBrowse);
    connect(listen, &QPushButton::clicked, this, &OxParloPane::soundFilePlay);
    connect(m_recordButton, &QPushButton::toggled, this, &OxParloPane::soundFileRecord);
    layout->addWidget(m_soundGroup);

    QPushButton* analyze = addButton(layout, tr("Analyze"), "ParloPaneAnalyzeButton");
    connect(analyze, &QPushButton::clicked, this, &OxParloPane::analyzeClicked);
    QPushButton* launch = addButton(layout, tr("Launch Parlo Pro"), "ParloPaneLaunchParloButton");
    connect(launch, &QPushButton::clicked, this, &OxParloPane::launchParloProClicked);
    QPushButton* timeline = addButton(layout, tr("Open Timeline"), "ParloOpenTimelineButton");
    connect(timeline, &QPushButton::clicked, this, &OxParloPane::openTimelineButtonClicked);
    // The signal's bool goes straight to setEnabled(): true, for a hidden timeline, makes the
    // button available, and false greys it out.
    connect(this, &OxParloPane::timelineInvisible, timeline, &QPushButton::setEnabled);

    auto* switcherRow = new QHBoxLayout;
    switcherRow->setSpacing(m);
    m_detailsSwitcher = new QToolButton;
    m_detailsSwitcher->setObjectName(QStringLiteral("ParloAdvancedModeSwitcher"));
    m_detailsSwitcher->setCheckable(true);
    m_detailsSwitcher->setFixedSize(20, 20);
    switcherRow->addWidget(m_detailsSwitcher);
    addLabel(switcherRow, QStringLiteral("Details"), "ParloAdvancedModeLabel");
    layout->addLayout(switcherRow);

    m_detailsBox = new QWidget;
    m_detailsBox->setObjectName(QStringLiteral("ParloAdvancedVBox"));
    auto* details = new QVBoxLayout(m_detailsBox);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(m);
    QPushButton* soundBrowse = nullptr;
    QPushButton* textBrowse = nullptr;
    QPushButton* configBrowse = nullptr;
    addLabel(details, tr("Sound File"), "ParloPaneSoundFileLabel");
    m_soundPathEdit = addPathRow(details, m, "ParloPaneSoundFileEdit", "ParloSoundFileBrowseButton", soundBrowse);
    addLabel(details, tr("Text File"), "ParloPaneTextFileLabel");
    m_textPathEdit = addPathRow(details, m, "ParloPaneTextFileEdit", "ParloTextFileBrowseButton", textBrowse);
    m_transcriptEdit = new QTextEdit;
    m_transcriptEdit->setObjectName(QStringLiteral("ParloPaneTextEdit"));
    m_transcriptEdit->setMaximumHeight(65);
    details->addWidget(m_transcriptEdit);
    addLabel(details, tr("Configuration File"), "ParloPaneConfigFileLabel");
    m_configPathEdit = addPathRow(details, m, "ParloPaneConfigFileEdit", "ParloConfigFileBrowseButton", configBrowse);
    connect(soundBrowse, &QPushButton::clicked, this, &OxParloPane::soundFileBrowse);
    connect(textBrowse, &QPushButton::clicked, this, &OxParloPane::textFileBrowse);
    connect(configBrowse, &QPushButton::clicked, this, &OxParloPane::configFileBrowse);
    layout->addWidget(m_detailsBox);
    // The switcher starts unchecked, and toggled() fires on a change only, so the box has to be
    // hidden by hand to agree with it.
    m_detailsBox->setVisible(false);
    connect(m_detailsSwitcher, &QToolButton::toggled, m_detailsBox, &QWidget::setVisible);
    connect(m_detailsSwitcher, &QToolButton::toggled, this, &OxParloPane::updateDetailsIcon);

    auto* spacer = new QWidget;
    spacer->setObjectName(QStringLiteral("ParloPaneSpacer"));
    // The large stretch factor gives spare height to this empty widget, which keeps the controls
    // together at the top.
    layout->addWidget(spacer, 100);
    // From here the scroll area owns `contents`. Its layout is filled by now, so the scroll area
    // can size it from the finished controls.
    scrollView->setWidget(contents);

    // The object names set above double as the help keys, so renaming a widget also changes the
    // key its help is registered under.
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr) {
        for (QWidget* widget :
             {static_cast<QWidget*>(load), static_cast<QWidget*>(listen), static_cast<QWidget*>(m_recordButton),
              static_cast<QWidget*>(analyze), static_cast<QWidget*>(launch), static_cast<QWidget*>(timeline),
              static_cast<QWidget*>(m_detailsSwitcher), static_cast<QWidget*>(soundBrowse), static_cast<QWidget*>(textBrowse),
              static_cast<QWidget*>(configBrowse), static_cast<QWidget*>(m_soundPathEdit), static_cast<QWidget*>(m_textPathEdit),
              static_cast<QWidget*>(m_configPathEdit), static_cast<QWidget*>(m_transcriptEdit)})
            help->setOnlineHelp(widget, widget->objectName(), QString());
    }
}

void OxParloPane::startEngine()
{
    // The encoded path is a temporary that lives until the call returns, so the pointer is valid
    // for the call and no longer.
    const int result = TalkBackStartupLibrary(QFile::encodeName(getDataFolder()).constData());
    if (result == TALKBACK_NOERR)
        return;
    if (oxApp)
        oxApp->log(QStringLiteral("Parlo TalkBack initialization error: %1").arg(ParloEngine::errorText(result)));
    showProblemBox();
}

void OxParloPane::followTimePane(OxPane* pane)
{
    // This slot is offered whichever pane is added, so other classes have to be turned away here.
    // The unique connections below let the same time pane arrive twice, once from the
    // constructor's lookup and once from paneAdded, without timelineChanged() running twice for
    // one signal.
    if (!pane || pane->getClassName() != TimePaneClass)
        return;
    connect(pane, &OxPane::visibilityChanged, this, &OxParloPane::timelineChanged, Qt::UniqueConnection);
    // A timeline behind another tab of its dock is out of sight too: its dock says so.
    if (QDockWidget* dock = pane->getDock())
        connect(dock, &QDockWidget::visibilityChanged, this, &OxParloPane::timelineChanged, Qt::UniqueConnection);
}

void OxParloPane::updateDetailsIcon()
{
    const int pixmap = m_detailsSwitcher->isChecked() ? 0x12 : 0x10;
    m_detailsSwitcher->setIcon(OxStyle::icon(QStyle::SP_CustomBase + pixmap));
}

void OxParloPane::changeEvent(QEvent* event)
{
    // The icon is taken from the current style, so a change of style needs it fetched again.
    if (event->type() == QEvent::StyleChange)
        updateDetailsIcon();
    OxPane::changeEvent(event);
}

QSize OxParloPane::sizeHint() const
{
    return minimumSize();
}

int OxParloPane::getOptionsMenuVersion()
{
    return 1;
}

QString OxParloPane::getParloFolder() const
{
    // The trailing slash is part of the result: the other folder getters and their callers append
    // names to it directly, as in ".../OxParlo/" followed by "Data/".
    return (oxApp ? oxApp->getPluginsPath() : QString()) + QLatin1String("/OxParlo/");
}

QString OxParloPane::getDataFolder() const
{
    return getParloFolder() + QLatin1String("Data/");
}

QString OxParloPane::getConfigurationFolder() const
{
    return getParloFolder() + QLatin1String("Configuration_Files/");
}

QString OxParloPane::getEvaluationSoundsFolder() const
{
    return getParloFolder() + QLatin1String("Evaluation_Sounds/");
}

void OxParloPane::warn(const QString& caption, const QString& text)
{
    OxMessageBox::askChoice(QMessageBox::Warning, oxApp ? oxApp->getDialogParent() : nullptr, caption, text,
                            QStringList(QStringLiteral("Ok")), 0);
}

void OxParloPane::showProblemBox()
{
    warn(tr("OxParlo Error"), tr("Parlo encountered a problem. \nSee the log file for details."));
}

// Configuration.

int OxParloPane::loadConfigFile(const QString& path)
{
    // Cleared before the file is opened, so a failed load leaves an empty configuration behind.
    // During a run the caller, runAnalysis(), puts the earlier one back from its copy.
    m_configuration = LscConfiguration();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        warn(tr("Error opening LSC file"), QStringLiteral("There was an error opening the configuration file: \n%1").arg(path));
        return FileError;
    }
    const int read = LscReader::read(file, m_configuration);
    // A file naming no channel at all drives nothing: a damaged file or no
    // configuration, which would have the run key nothing and still report success.
    if (read == ConfigOk && m_configuration.speechChannels.isEmpty() && m_configuration.gestureChannels.isEmpty()) {
        warn(tr("Error reading LSC file"),
             QStringLiteral("The configuration file: \n%1\nnames no channel; it is damaged or no configuration.").arg(path));
        return FileError;
    }
    // A result such as ChannelNotPlaced goes back without a message box. The caller goes on with
    // ConfigOk alone.
    return read;
}

int OxParloPane::writeEngineMappingFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        warn(tr("Error writing configuration file"),
             QStringLiteral("There was an error writing the configuration file: \n%1").arg(path));
        return FileError;
    }
    ParloMappingFile::write(file, m_configuration);
    // QFile buffers its writes, so a full disk may not show until the flush. Without this check
    // the engine could be given a mapping file that is cut short.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        warn(tr("Error writing configuration file"),
             QStringLiteral("There was an error writing the configuration file: \n%1").arg(path));
        return FileError;
    }
    // The file closes as the function returns, which lets the engine open the finished file by its
    // path later in the run.
    return ConfigOk;
}

void OxParloPane::loadFigureConfigMap()
{
    const QString path = getDataFolder() + QLatin1String("CR22LSC.ini");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        warn(tr("OxParlo Error"), QStringLiteral("OxParlo Error: There was an error reading the CR2 to LSC map file: "
                                                 "\n%1\nConfiguration files will not be found automatically.")
                                      .arg(path));
        return;
    }
    // The map is read once, at construction. When it could not be read, the lookup in
    // findConfigFileForFigure() finds nothing in it and the user is asked instead.
    m_figureMap = ParloFigureFiles::readConfigMap(file, getConfigurationFolder());
}

QString OxParloPane::readFigureGeometryPath(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return ParloFigureFiles::scanGeometryPath(file);
}

int OxParloPane::gestureIndex(const QString& name)
{
    return LscReader::gestureIndex(name);
}

// Looks the figure up by the path of its source file, then by the geometry path named inside that
// file, so a figure file missing from the map can still match through its geometry. If both fail,
// the user chooses between browsing, the default configuration and stopping. An empty result means
// that no configuration was settled on.
QString OxParloPane::findConfigFileForFigure(OxNode* figure)
{
    QString result;
    // An empty key is answered before the map is asked, so it cannot match an entry by accident.
    const auto lookUp = [this](const QString& path) {
        const QString key = ParloFigureFiles::mapKey(path);
        return key.isEmpty() ? QString() : m_figureMap.value(key);
    };
    const auto* source =
        figure ? qobject_cast<OxSourceFileData*>(figure->findDataItem(QStringLiteral("SourceFileData"))) : nullptr;
    if (source) {
        result = lookUp(source->getPath());
        if (result.isEmpty())
            result = lookUp(readFigureGeometryPath(source->getPath()));
    }
    if (!result.isEmpty())
        return result;
    const int answer = OxMessageBox::askChoice(
        QMessageBox::Question, oxApp ? oxApp->getDialogParent() : nullptr, tr("Configuration file not found"),
        tr("No configuration file was found for the current figure. Do you want to browse for one, or use the default?"),
        QStringList{tr("Browse"), tr("Use Default"), tr("Cancel")}, 0, 2);
    switch (answer) {
    case 0:
        // The browse reports through the edit. Both callers come here only while the edit is
        // empty, so a cancelled file dialog gives back an empty string, the same as Cancel does.
        configFileBrowse();
        return m_configPathEdit->text();
    case 1:
        return getConfigurationFolder() + QLatin1String("default.lsc");
    default:
        return QString();
    }
}

// Asked through the question seam with or without a window, so that a
// headless run (a script, a test) answers it as a user would.
QString OxParloPane::askFileToOpen(const QString& caption, const QString& start, const OxFileFilter& filter)
{
    return OxFileDialog::getOpenFileName(oxApp ? oxApp->getDialogParent() : nullptr, caption, start, filter.toString());
}

void OxParloPane::configFileBrowse()
{
    const QString start = m_configPathEdit->text().isEmpty() ? getConfigurationFolder() : m_configPathEdit->text();
    const QString file = askFileToOpen(QStringLiteral("Open Configuration File"), start,
                                       OxFileFilter(tr("Parlo Configuration files"), QStringLiteral("lsc")));
    if (!file.isEmpty())
        setConfigFile(file, true);
}

void OxParloPane::setConfigFile(QString fileName, bool updateLineEdit)
{
    // A run takes its path from the edit through analysisConfigPath(), so it is the text set below
    // that makes a file count for the next analysis.
    m_configPath = fileName;
    if (updateLineEdit)
        m_configPathEdit->setText(fileName);
}

void OxParloPane::setConfigFile(QString fileName)
{
    setConfigFile(fileName, true);
}

// Sound and transcript.

void OxParloPane::setSoundFile(QString path)
{
    // An empty path unloads the sound: the clip, both copies of the path, the title and the
    // transcript go together. startRecording() uses this to clear the pane for a new take.
    if (path.isEmpty()) {
        m_soundClip.reset();
        m_soundPath.clear();
        m_soundPathEdit->clear();
        m_soundGroup->setTitle(tr("Sound File: "));
        setTextFile(QString());
        return;
    }
    // The file is imported into a clip of its own first. If that fails, the sound loaded before
    // stays in place with its path and title.
    auto clip = std::make_unique<OxAudioClip>();
    if (clip->importFile(path) != OxAudioClip::Ok) {
        warn(tr("Error opening audio file"), QStringLiteral("There was an error opening the sound file: \n%1").arg(path));
        return;
    }
    m_soundClip = std::move(clip);
    m_soundPath = path;
    m_soundPathEdit->setText(path);
    // The title shows the part after the last slash: "C:/sounds/hi.wav" gives "hi.wav".
    m_soundGroup->setTitle(tr("Sound File: ") + path.section(QLatin1Char('/'), -1));
    // A sound "hi.wav" brings in "hi.txt" from the same folder when there is one. Without it, the
    // transcript in the edit stays as it is.
    const QString transcript = companionTextFile(path);
    if (QFile::exists(transcript))
        setTextFile(transcript);
}

void OxParloPane::soundFileBrowse()
{
    const QString start = m_soundPathEdit->text().isEmpty() ? getEvaluationSoundsFolder() : m_soundPathEdit->text();
    const QString file = askFileToOpen(tr("Open Sound"), start, OxFileFilter(tr("WAV Format"), QStringLiteral("wav")));
    if (!file.isEmpty())
        setSoundFile(file);
}

void OxParloPane::soundFilePlay()
{
    if (!m_soundClip)
        return;
    // Pausing and rewinding first makes a second click start the sound over instead of going on
    // from the middle.
    m_soundClip->pause();
    m_soundClip->setCurrentPosition(0);
    m_soundClip->play();
}

void OxParloPane::soundFileStop()
{
    if (!m_soundClip)
        return;
    m_soundClip->pause();
    m_soundClip->setCurrentPosition(0);
}

void OxParloPane::soundFileRecord(bool onOff)
{
    if (onOff)
        startRecording();
    else
        finishRecording();
}

// Opens the input device, clears the loaded sound and starts recording. The paths that fail put
// the cursor back themselves and leave m_recordingDevice at -1. The button is still down then, and
// the click that releases it reaches finishRecording(), which sees the -1 and returns before it
// would restore the cursor a second time.
void OxParloPane::startRecording()
{
    m_recordButton->setText(tr("Stop"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int device = -1;
    const int opened = OxWaveRecorder::open(device);
    if (opened == OxWaveRecorder::NoInputDevice) {
        QApplication::restoreOverrideCursor();
        warn(tr("No Sound Input"), tr("There is no sound input device: nothing can be recorded."));
        return;
    }
    if (opened != OxWaveRecorder::NoError) {
        QApplication::restoreOverrideCursor();
        warn(tr("Error Initializing Record"), tr("There was an error while initializing the recording session."));
        return;
    }
    m_recordingDevice = device;
    // The old sound is dropped only once a device is open, so a missing or failing input device
    // costs the user nothing that was loaded.
    setSoundFile(QString());
    if (OxWaveRecorder::record(m_recordingDevice) != OxWaveRecorder::NoError) {
        closeRecordingDevice();
        QApplication::restoreOverrideCursor();
        warn(tr("Error Starting Record"), tr("There was an error while starting the recording session."));
        return;
    }
    m_recordLevel->show();
    m_levelTimer->start();
}

// Stops the device, asks for a file name, saves, and closes the device last, because save() still
// works on the open device. An empty name discards the take.
void OxParloPane::finishRecording()
{
    m_recordButton->setText(tr("Record"));
    // Nothing was started, so there is no cursor to restore and no device to stop.
    if (m_recordingDevice == -1)
        return;
    QApplication::restoreOverrideCursor();
    if (OxWaveRecorder::stop(m_recordingDevice) != OxWaveRecorder::NoError) {
        closeRecordingDevice();
        warn(tr("Error Stoping Record"), tr("There was an error while stoping the recording session."));
        return;
    }
    const QString path = askRecordingPath();
    if (!path.isEmpty()) {
        if (OxWaveRecorder::save(m_recordingDevice, QFile::encodeName(path)) != OxWaveRecorder::NoError)
            warn(tr("Error Finishing Record"), tr("There was an error while finishing the recording session."));
        else
            setSoundFile(path);
    }
    closeRecordingDevice();
}

// Asked through the question seam with or without a window, as Load is; a
// file the user will not replace asks again.
QString OxParloPane::askRecordingPath()
{
    const QString proposed = getEvaluationSoundsFolder() + QLatin1String("RecordedAudio.wav");
    const OxFileFilter filter(tr("WAV Format"), QStringLiteral("wav"));
    for (;;) {
        const QString path =
            filter.withExtension(OxFileDialog::getSaveFileName(oxApp ? oxApp->getDialogParent() : nullptr,
                                                               tr("Save recorded audio"), proposed, filter.toString()),
                                 0);
        // An empty path ends the loop and tells finishRecording() to discard the take. A path the
        // check refuses brings the dialog up again with the same proposal.
        if (path.isEmpty() || OxMainWindow::checkExistingFile(path))
            return path;
    }
}

void OxParloPane::closeRecordingDevice()
{
    // The -1 makes a second call do nothing, so the error paths, the normal end of a take and the
    // destructor can all call this without knowing whether a device is open.
    if (m_recordingDevice == -1)
        return;
    // Stopped before the device is closed, since each tick of the timer asks for the level of
    // m_recordingDevice.
    m_levelTimer->stop();
    m_recordLevel->hide();
    OxWaveRecorder::close(m_recordingDevice);
    m_recordingDevice = -1;
}

void OxParloPane::setTextFile(QString fileName)
{
    m_textPathEdit->setText(fileName);
    if (fileName.isEmpty()) {
        m_transcriptEdit->clear();
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(tr("Error opening text file"), QStringLiteral("There was an error opening the text file: \n%1").arg(fileName));
        return;
    }
    // Latin-1 maps each byte to one character, so no byte fails to decode. The run turns the text
    // back into Latin-1 for the engine, which gives the same bytes for text left unedited.
    m_transcriptEdit->setPlainText(QString::fromLatin1(file.readAll()));
}

void OxParloPane::textFileBrowse()
{
    QString start = m_textPathEdit->text();
    // Starts at the current text file if there is one, else at the sound, whose transcript is
    // likely to be near it, else in the folder of sample sounds.
    if (start.isEmpty())
        start = m_soundPathEdit->text().isEmpty() ? getEvaluationSoundsFolder() : m_soundPathEdit->text();
    const QString file =
        askFileToOpen(QStringLiteral("Open Text File"), start, OxFileFilter(tr("Text files"), QStringLiteral("txt")));
    if (!file.isEmpty())
        setTextFile(file);
}

// The scene and the time pane.

void OxParloPane::nodeRemoved(OxNode* node)
{
    // A guarded pointer clears itself when its object is destroyed. A node that is taken out of
    // the scene but still exists has to be forgotten here, or the next run would look for old keys
    // on it.
    if (node && static_cast<QObject*>(node) == m_lipSynchedFigure.data())
        m_lipSynchedFigure = nullptr;
}

void OxParloPane::selectionChanged(OxNode*) {}

void OxParloPane::recordIdle() {}

void OxParloPane::openTimelineButtonClicked()
{
    if (OxPaneMgr* panes = oxApp ? oxApp->getPaneMgr() : nullptr)
        panes->showPane(TimePaneClass);
    // Greys the button out at once, without waiting for the visibility signal of the pane just
    // shown.
    Q_EMIT timelineInvisible(false);
}

void OxParloPane::timelineChanged(bool onOff)
{
    Q_EMIT timelineInvisible(!onOff);
}

// Keys from the analysis.

void OxParloPane::setEngine(ParloEngine* engine)
{
    // Null selects the standard engine, so the calls made through m_engine need no null check. The
    // pane keeps the bare address and does not delete the engine, which therefore has to outlive
    // its use here.
    m_engine = engine ? engine : &ParloEngine::standard();
}

// What the engine went past (a cut-off file, words it could not sound out, a
// transcript too long for the sound), in the log and in one box.
void OxParloPane::reportEngineWarnings(TALKBACK_ANALYSIS* analysis)
{
    int count = 0;
    if (m_engine->warningCount(analysis, &count) != TALKBACK_NOERR || count <= 0)
        return;
    QStringList warnings;
    for (int i = 0; i < count; ++i) {
        // Zeroed beforehand, so the buffer is a valid empty string even before the engine has
        // written to it.
        char text[TALKBACK_ERROR_TEXT_SIZE] = {};
        if (m_engine->warning(analysis, i, text) == TALKBACK_NOERR)
            warnings << QString::fromLatin1(text); // the transcript went in as Latin-1
    }
    for (const QString& warning : warnings)
        if (oxApp)
            oxApp->log(QStringLiteral("Parlo TalkBack warning: %1").arg(warning));
    warn(tr("Lip Sync Warning"), tr("The analysis went on, but:\n%1").arg(warnings.join(QLatin1Char('\n'))));
}

void OxParloPane::logEngineError(const QString& format, int code)
{
    if (oxApp)
        oxApp->log(format.arg(ParloEngine::errorText(code)));
}

// Finds what a channel name drives on a bone, trying the most specific meaning first: a morph of
// that name, then a property by name, then one by label, and last a transform control guessed from
// the name. Null means that nothing matched, and callers then skip the channel. An earlier match
// hides the later ones, so changing the order can send keys to a different control.
OxFloatProperty* OxParloPane::findChannelProperty(const QString& boneName, const QString& channelName) const
{
    if (!m_lipSynchedFigure || boneName.isEmpty() || channelName.isEmpty())
        return nullptr;
    OxNode* node = m_lipSynchedFigure->findBone(boneName);
    // If the full name is unknown, the part before the first colon is tried: "head:2" falls back
    // to "head".
    if (!node)
        node = m_lipSynchedFigure->findBone(boneName.section(QLatin1Char(':'), 0, 0));
    OxObject* object = node ? node->getObject() : nullptr;
    if (!object)
        return nullptr;
    for (int i = 0; i < object->getNumModifiers(); ++i) {
        OxModifier* modifier = object->getModifier(i);
        if (modifier->inherits(QStringLiteral("OxMorph")) && modifier->getName() == channelName)
            return modifier->getValueChannel();
    }
    OxProperty* property = node->findProperty(channelName);
    if (!property)
        property = node->findPropertyByLabel(channelName);
    // The cast needs this check. A property of another type is passed over, and the search goes on
    // with the transform names.
    if (property && property->inherits(QStringLiteral("OxFloatProperty")))
        return static_cast<OxFloatProperty*>(property);
    // Lower case lets "yRot", "YROT" and "yrot" name the same control. For "yrot" the text "rot"
    // selects the rotations; the name has no x but has a y, so the Y rotation is returned.
    const QString name = channelName.toLower();
    // The axis letter picks one of three controls; without one the next kind is tried.
    const auto byAxis = [&name](OxFloatProperty* x, OxFloatProperty* y, OxFloatProperty* z) -> OxFloatProperty* {
        if (name.contains(QLatin1Char('x')))
            return x;
        if (name.contains(QLatin1Char('y')))
            return y;
        return name.contains(QLatin1Char('z')) ? z : nullptr;
    };
    OxFloatProperty* control = nullptr;
    if (name.contains(QLatin1String("rot")))
        control = byAxis(node->getXRotControl(), node->getYRotControl(), node->getZRotControl());
    if (!control && name.contains(QLatin1String("tran")))
        control = byAxis(node->getXPosControl(), node->getYPosControl(), node->getZPosControl());
    if (!control && name.contains(QLatin1String("scale"))) {
        control = byAxis(node->getXScaleControl(), node->getYScaleControl(), node->getZScaleControl());
        // A name such as "scale" has no axis letter, so byAxis() gives null and the overall scale
        // control is used. "yscale" has been answered by the line above.
        if (!control)
            control = node->getScaleControl();
    }
    return control;
}

// The property of a channel entry "bone**channel".
OxFloatProperty* OxParloPane::channelProperty(const QString& entry) const
{
    return findChannelProperty(entry.section(ChannelSeparator, 0, 0), entry.section(ChannelSeparator, 1, 1));
}

void OxParloPane::noteMissingChannel(const QString& kind, const QString& entry)
{
    const QString boneName = entry.section(ChannelSeparator, 0, 0);
    const QString channelName = entry.section(ChannelSeparator, 1, 1);
    // The channel comes first here, the reverse of an entry: "head**MouthOpen" is noted as
    // "MouthOpen***head". applyAnalysis() splits it at the three stars for its message. A pair
    // already noted is not logged again, and the list is cleared at the start of each
    // applyAnalysis().
    const QString pair = channelName + QLatin1String("***") + boneName;
    if (m_missingChannels.contains(pair))
        return;
    m_missingChannels << pair;
    if (oxApp)
        oxApp->log(QStringLiteral("Parlo warning: '%1' %2 channel not found on '%3'").arg(channelName, kind, boneName));
}

// Key `key` of a track and the first slope of the key after it (0 for the last key).
bool OxParloPane::readKey(TALKBACK_ANALYSIS* analysis, int kind, int track, int key, int keyCount, double& time, double& value,
                          double& slopeOut, double& nextSlopeIn)
{
    double slopeIn = 0;
    int result = m_engine->key(analysis, kind, track, key, &time, &value, &slopeIn, &slopeOut);
    nextSlopeIn = 0;
    // The following key is read for its incoming slope alone, because setValue() takes both slopes
    // of the stretch between two keys together. If that second read fails, the current key counts
    // as failed too. A track of three keys thus takes five engine calls.
    if (result == TALKBACK_NOERR && key + 1 < keyCount) {
        double nextTime = 0, nextValue = 0, nextSlopeOut = 0;
        result = m_engine->key(analysis, kind, track, key + 1, &nextTime, &nextValue, &nextSlopeIn, &nextSlopeOut);
    }
    if (result != TALKBACK_NOERR)
        logEngineError(QStringLiteral("Parlo TalkBack error: %1"), result);
    return result == TALKBACK_NOERR;
}

// Writes the engine's speech and gesture tracks as keys on m_lipSynchedFigure, using
// m_configuration and m_analysisStartTime, which the caller has to set first. A wrong track count
// ends it with AnalysisCountError, and keys written by then are taken back by the caller's undo
// hold. A key that cannot be read or a channel the figure lacks is skipped and reported at the
// end, and the result is still AnalysisOk.
int OxParloPane::applyAnalysis(TALKBACK_ANALYSIS* analysis)
{
    m_missingChannels.clear();
    // Both ends begin at the start time, so the range kept for a later removal includes it even if
    // the first key comes afterwards or no key is written.
    OxTime low = m_analysisStartTime;
    OxTime high = m_analysisStartTime;
    bool readFailed = false;
    const auto step = [](int steps) {
        if (oxApp)
            oxApp->stepProgress(steps);
    };
    // Writes track `track`'s keys through `write(time, value, slopeOut, nextSlopeIn)`.
    const auto forEachKey = [&](int kind, int track, const auto& write) {
        int keys = 0;
        const int result = m_engine->keyCount(analysis, kind, track, &keys);
        if (result != TALKBACK_NOERR) {
            logEngineError(QStringLiteral("Parlo TalkBack error: %1"), result);
            readFailed = true;
            return false;
        }
        for (int j = 0; j < keys; ++j) {
            double seconds = 0, value = 0, slopeOut = 0, nextSlopeIn = 0;
            if (!readKey(analysis, kind, track, j, keys, seconds, value, slopeOut, nextSlopeIn)) {
                // One unreadable key sets the flag for the box at the end, while the rest of the
                // track is still written.
                readFailed = true;
                continue;
            }
            // Engine times count in seconds from the start of the sound. A key at 0.5 lands half
            // of OX_TICKS_PER_SECOND after the scene time at which the run began.
            const OxTime time = m_analysisStartTime + OxTime(seconds * OX_TICKS_PER_SECOND);
            low = qMin(low, time);
            high = qMax(high, time);
            write(time, value, slopeOut, nextSlopeIn);
        }
        return true;
    };
    // The track count of `kind`, which must be the configuration's `expected`; false, logged, otherwise.
    const auto countTracks = [&](int kind, int expected, const QString& mismatch, int& count) {
        const int result = m_engine->trackCount(analysis, kind, &count);
        if (result != TALKBACK_NOERR)
            logEngineError(QStringLiteral("Parlo TalkBack error: %1"), result);
        else if (count != expected && oxApp)
            oxApp->log(mismatch.arg(expected).arg(count));
        return result == TALKBACK_NOERR && count == expected;
    };

    int speechTracks = 0;
    const QStringList& speech = m_configuration.speechChannels;
    // Track t belongs to the channel at position t in the list. With differing counts the keys
    // could land on the wrong channels, so the run stops instead.
    if (!countTracks(TALKBACK_SPEECH_TRACK, speech.size(),
                     QStringLiteral("Parlo Speech Track Error: The number of channels used (%1) does not match the number of "
                                    "tracks generated (%2)."),
                     speechTracks))
        return AnalysisCountError;
    // The speech tracks share 100 progress steps in whole numbers: 8 tracks take 12 each, 96 in
    // all, and more than 100 tracks take none. The test for zero keeps an empty list from dividing
    // by zero.
    const int speechStep = speechTracks > 0 ? 100 / speechTracks : 0;
    for (int t = 0; t < speechTracks; ++t) {
        OxFloatProperty* property = channelProperty(speech.at(t));
        if (!property) {
            noteMissingChannel(QStringLiteral("speech"), speech.at(t));
            // A track without a property skips its progress share as well; the bar is closed by
            // finishProgress() in any case.
            continue;
        }
        const bool read = forEachKey(TALKBACK_SPEECH_TRACK, t, [&](OxTime time, double value, double slopeOut, double next) {
            property->setValue(time, float(value), OxPropertyKey::TCB, float(slopeOut * kSlopeFactor), float(next * kSlopeFactor),
                               0);
        });
        if (read)
            step(speechStep);
    }

    int gestureTracks = 0;
    const QVector<QMap<int, float>>& weights = m_configuration.gestureWeights;
    // Gesture tracks are counted against the 11 gestures, not against the gesture channels,
    // because one track can drive several channels through its weight map.
    if (!countTracks(TALKBACK_GESTURE_TRACK, weights.size(),
                     QStringLiteral("Parlo Gesture Track Error: The number of gesture channels used (%1) does not match the "
                                    "number of tracks generated (%2)."),
                     gestureTracks))
        return AnalysisCountError;
    const int gestureStep = gestureTracks > 0 ? 100 / gestureTracks : 0;
    const QStringList& gestures = m_configuration.gestureChannels;
    for (int t = 0; t < gestureTracks; ++t) {
        const bool read = forEachKey(TALKBACK_GESTURE_TRACK, t, [&](OxTime time, double value, double slopeOut, double next) {
            for (auto w = weights.at(t).cbegin(); w != weights.at(t).cend(); ++w) {
                // value() gives an empty entry for a position outside the list. That finds no
                // property and so ends up among the missing channels.
                const QString entry = gestures.value(w.key());
                OxFloatProperty* property = channelProperty(entry);
                if (!property) {
                    noteMissingChannel(QStringLiteral("gesture"), entry);
                    continue;
                }
                // The weight scales the value and both slopes alike, so the channel follows the
                // same curve at a smaller or larger size: a weight of 0.5 turns a value of 0.8
                // into 0.4.
                const double weight = w.value();
                property->setValue(time, float(weight * value), OxPropertyKey::TCB, float(weight * slopeOut * kSlopeFactor),
                                   float(weight * next * kSlopeFactor), 0);
            }
        });
        if (read)
            step(gestureStep);
    }

    // Kept for removePreviousLipSync(), which has no other record of where this run's keys lie.
    m_lastLipSyncRange.setEnds(low, high);
    if (readFailed)
        showProblemBox();
    if (!m_missingChannels.isEmpty()) {
        // Named as the log names them, the first few: "'MouthOpen' on 'head'".
        QStringList named;
        for (const QString& pair : m_missingChannels.mid(0, 3))
            named << tr("'%1' on '%2'").arg(pair.section(QLatin1String("***"), 0, 0), pair.section(QLatin1String("***"), 1));
        // With five channels missing, three are named and the text ends in "2 more".
        if (m_missingChannels.size() > named.size())
            named << tr("%n more", nullptr, m_missingChannels.size() - named.size());
        OxMessageBox::askChoice(QMessageBox::Information, oxApp ? oxApp->getDialogParent() : nullptr, tr("OxParlo Info"),
                                tr("Some channels defined in the current configuration file could not be found on the "
                                   "figure (%1). Lip-synching may not be as accurate as expected: choose a configuration "
                                   "made for this figure. See the log file for details.")
                                    .arg(named.join(QLatin1String(", "))),
                                QStringList(QStringLiteral("Ok")), 0);
    }
    return AnalysisOk;
}

void OxParloPane::removePreviousLipSync()
{
    // Works from the channels and the range of the run before, so it has to be called before
    // either is replaced. Keys are told apart by their time alone: others on the same channels
    // within that range go too.
    if (!m_lipSynchedFigure)
        return;
    for (const QStringList* list : {&m_configuration.speechChannels, &m_configuration.gestureChannels})
        for (const QString& entry : *list)
            if (OxFloatProperty* property = channelProperty(entry))
                deleteKeysInRange(property, m_lastLipSyncRange.start, m_lastLipSyncRange.end);
}

// Deletes from the earliest to the latest key in [start, end]. Kept as the
// lip-sync has always done it: a lone key at either end of the range is
// found by only one of the two tests, and stays.
void OxParloPane::deleteKeysInRange(OxFloatProperty* property, OxTime start, OxTime end)
{
    if (!property)
        return;
    int first = -1;
    int last = -1;
    // The two marks start at the opposite ends and move past each other. For keys at 0, 40 and 100
    // in the range 0 to 100, the key at 0 becomes the first, and 40 and then 100 become the last,
    // so all three go. A lone key at 0 is not later than the starting `high` of 0, so `last` stays
    // -1 and nothing is deleted.
    OxTime low = end;
    OxTime high = start;
    for (int i = 0; i < property->getNumKeys(); ++i) {
        const OxTime t = property->getKeyTime(i);
        if (t < start || t > end)
            continue;
        if (t < low) {
            first = i;
            low = t;
        }
        if (t > high) {
            last = i;
            high = t;
        }
    }
    if (first >= 0 && last >= 0)
        property->deleteKeys(first, last);
}

// The analysis run.

int OxParloPane::writeAnalysisDump(TALKBACK_ANALYSIS* analysis, const QString& path)
{
    // Writes the phonemes and then the words with their times as a text table beside the sound. It
    // changes neither the scene nor the pane.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (oxApp)
            oxApp->log(QStringLiteral("Parlo TalkBack Raw Phoneme Data Error: Can't open file"));
        return DumpFileError;
    }
    QTextStream out(&file);
    // The file is opened without text translation, so these two characters are written as they
    // stand on any platform.
    const QLatin1String lineEnd("\r\n");
    const QString failure = QStringLiteral("Parlo TalkBack Raw Phoneme Data Error: %1");
    // One line per item: its name and times, or only the line end when they cannot be read.
    const auto writeLines = [&](const QString& heading, const auto& countOf, const auto& itemOf) {
        out << heading << lineEnd;
        int count = 0;
        const int result = countOf(&count);
        if (result != TALKBACK_NOERR) {
            logEngineError(failure, result);
            return false;
        }
        for (int i = 0; i < count; ++i) {
            QString name;
            double start = 0, end = 0;
            const int read = itemOf(i, name, start, end);
            // An item that was read gives its name, start and end separated by tabs. One that was
            // not leaves an empty line, so the lines after it keep their place in the count.
            if (read == TALKBACK_NOERR)
                out << name << '\t' << start << '\t' << end;
            else
                logEngineError(failure, read);
            out << lineEnd;
        }
        return true;
    };
    const bool phonemes = writeLines(
        QStringLiteral("PHONEME DATA:"), [&](int* count) { return m_engine->phonemeCount(analysis, count); },
        [&](int i, QString& name, double& start, double& end) {
            int index = 0;
            const int result = m_engine->phoneme(analysis, i, &index, &start, &end);
            // value() gives an empty name for an index outside the 43, where at() would assert.
            name = LscConfiguration::phonemeNames().value(index);
            return result;
        });
    if (!phonemes)
        return AnalysisCountError;
    out << lineEnd;
    const bool words = writeLines(
        QStringLiteral("WORD DATA:"), [&](int* count) { return m_engine->wordCount(analysis, count); },
        [&](int i, QString& name, double& start, double& end) {
            char text[TALKBACK_WORD_TEXT_SIZE] = {};
            const int result = m_engine->word(analysis, i, text, &start, &end);
            name = QString::fromLatin1(text);
            return result;
        });
    if (!words)
        return AnalysisCountError;
    out << lineEnd;
    return AnalysisOk;
}

void OxParloPane::analyzeClicked()
{
    // The 1000 steps are the four lots of 200 in runAnalysisSteps() plus up to 100 each for the
    // speech and gesture tracks in applyAnalysis().
    if (oxApp)
        oxApp->startProgress(QStringLiteral("Analyzing Audio"), 1000, true, false);
    runAnalysis();
    if (oxApp)
        oxApp->finishProgress();
}

// A run that stops takes back what it changed: the scene through its undo
// hold, the pane's figure, configuration and range by their copies.
void OxParloPane::runAnalysis()
{
    OxUndoStackHold hold;
    // Weak like the member itself, so if the figure is destroyed during the run, null is restored
    // instead of a dangling pointer.
    const QPointer<OxSkeleton> figure = m_lipSynchedFigure;
    const LscConfiguration configuration = m_configuration;
    const OxTimeRange range = m_lastLipSyncRange;
    if (runAnalysisSteps()) {
        hold.accept(QStringLiteral("Lip Sync Analysis"));
        return;
    }
    hold.cancel();
    m_lipSynchedFigure = figure;
    m_configuration = configuration;
    m_lastLipSyncRange = range;
}

// Gives the skeleton the primary selection leads to, and opens a chooser when there is none. Null
// means there is no figure, the user cancelled, or the choice has no OxSkeleton; both callers stop
// on it.
OxSkeleton* OxParloPane::chooseFigure(const QString& title)
{
    // An empty chooser would leave the user guessing what to pick.
    if (!oxScene || oxScene->getNumSkeletons() == 0) {
        warn(tr("No Figure"), tr("There is no figure in the scene. Add one (File > Import or the Library pane), "
                                 "then try again."));
        return nullptr;
    }
    OxNode* selected = oxScene ? oxScene->getPrimarySelection() : nullptr;
    OxSkeleton* skeleton = selected ? selected->getSkeleton() : nullptr;
    if (skeleton && skeleton->inherits(QStringLiteral("OxSkeleton")))
        return skeleton;
    OxNodeDlg dialog(oxApp ? oxApp->getInterface() : nullptr, skeleton, QStringLiteral("OxSkeleton"), false,
                     OxNodeDlg::SingleSelection);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    OxNode* chosen = dialog.getNode();
    skeleton = chosen ? chosen->getSkeleton() : nullptr;
    return skeleton && skeleton->inherits(QStringLiteral("OxSkeleton")) ? skeleton : nullptr;
}

// The configuration the run uses: the edit's text, else the figure's from the map; empty to stop.
QString OxParloPane::analysisConfigPath(OxSkeleton* figure)
{
    // A path in the edit is not checked here, since loadConfigFile() reports a file it cannot
    // open. One from the map or the default is checked below, because the user did not type it and
    // gets a message that names it.
    if (!m_configPathEdit->text().isEmpty())
        return m_configPathEdit->text();
    const QString path = findConfigFileForFigure(figure);
    if (path.isEmpty())
        return QString();
    if (!QFile::exists(path)) {
        warn(tr("Configuration File Error"), QStringLiteral("The configuration file: \n%1\ndoes not exist").arg(path));
        return QString();
    }
    return path;
}

// Carries out a run in an order that matters: the old keys go while the previous channels and
// range are still known, the configuration is loaded before the mapping file is written from it,
// and the scene's sound is set after the last step that can fail. Any false return makes
// runAnalysis() take back what was done so far.
bool OxParloPane::runAnalysisSteps()
{
    // False once the user has cancelled: the run stops and takes back what it did.
    const auto step = [](int steps) {
        if (oxApp)
            oxApp->stepProgress(steps);
        return !(oxApp && oxApp->progressIsCancelled());
    };
    OxSkeleton* figure = chooseFigure(tr("Select a figure which will be lip-synched"));
    if (!figure)
        return false;
    // The same figure is cleaned without asking, so repeated runs replace each other. For a
    // different one the user decides: 0 removes the old keys, 1 keeps them, and any other answer
    // stops the run.
    if (m_lipSynchedFigure) {
        if (m_lipSynchedFigure == figure) {
            removePreviousLipSync();
        } else {
            const int answer = askRemoveOldLipSync();
            if (answer == 0)
                removePreviousLipSync();
            else if (answer != 1)
                return false;
        }
    }
    m_lipSynchedFigure = figure;
    if (!step(200))
        return false;
    if (!m_soundClip) {
        warn(tr("No audio file"), tr("You need to specify an audio file."));
        return false;
    }
    const QString configPath = analysisConfigPath(figure);
    if (configPath.isEmpty())
        return false;
    m_configPath = configPath;
    if (loadConfigFile(m_configPath) != ConfigOk)
        return false;
    // The name is fixed, so each run overwrites the mapping file of the one before.
    const QString mappingPath = (oxApp ? oxApp->getTempPath() : QDir::tempPath()) + QLatin1String("/ParloTalkBackConfig.ini");
    if (writeEngineMappingFile(mappingPath) != ConfigOk)
        return false;
    if (!step(200))
        return false;

    // Taken once and used for all keys, so they stay in step with each other even if the scene
    // time moves during the analysis.
    m_analysisStartTime = oxScene ? oxScene->getTime() : 0;
    const QByteArray transcript = m_transcriptEdit->toPlainText().toLatin1();
    // The settings keep a bare pointer into this array, so it has to stay alive and unchanged
    // until the engine has returned.
    const QByteArray mappingFile = QFile::encodeName(mappingPath);
    TALKBACK_ANALYSIS_SETTINGS settings = {};
    settings.size = int32_t(sizeof(TALKBACK_ANALYSIS_SETTINGS));
    // Ticks per second divided by ticks per frame gives frames per second: a time step of a
    // thirtieth of OX_TICKS_PER_SECOND comes to 30, which is also the assumption without a scene.
    // The lower bound of 1 prevents a division by zero.
    settings.framesPerSecond = OX_TICKS_PER_SECOND / qMax(1, oxScene ? oxScene->getTimeStep() : OX_TICKS_PER_SECOND / 30);
    settings.optionFlags = 0;
    settings.seed = -1;
    settings.mappingFile = mappingFile.constData();
    ParloAnalysis analysis(*m_engine);
    // An empty QByteArray still gives "", never null.
    const QByteArray soundFile = QFile::encodeName(m_soundPath);
    int analyzed = TALKBACK_NOERR;
    const auto analyze = [&] {
        // Uses the engine and values copied out of the widgets beforehand, and touches no widget
        // itself, because the window goes on handling events while this runs. `analyzed` is read
        // right after, so the call has to be finished by the time runResponsively() returns.
        analyzed = m_engine->analyze(analysis.address(), soundFile.constData(), transcript.constData(), &settings);
    };
    // The engine's one long call runs beside the window, which stays live for Cancel.
    if (oxApp)
        oxApp->runResponsively(analyze);
    else
        analyze();
    if (analyzed != TALKBACK_NOERR) {
        logEngineError(QStringLiteral("Parlo TalkBack analysis error: %1"), analyzed);
        showProblemBox();
        return false;
    }
    reportEngineWarnings(analysis.get());
    if (!step(200))
        return false;
    if (applyAnalysis(analysis.get()) != AnalysisOk) {
        warn(tr("Analysis Error"), tr("There was an error applying the lip-sync analysis. \nSee log file for details."));
        return false;
    }
    // The result is ignored on purpose of the run's outcome: a sound in a folder that cannot be
    // written to still gets its keys, with the reason in the log.
    writeAnalysisDump(analysis.get(), OxFileIO::getFilePath(m_soundPath) + QLatin1Char('/') +
                                          OxFileIO::getBaseFileName(m_soundPath) + QLatin1String("_PhonemeData.txt"));
    // Released by hand, so that a failure can be logged and can still end the run as failed.
    const int released = analysis.release();
    if (released != TALKBACK_NOERR) {
        logEngineError(QStringLiteral("Parlo TalkBack analysis cleanup error: %1"), released);
        showProblemBox();
        return false;
    }
    // Nothing after this can stop the run, so a failed or cancelled one leaves the scene's sound
    // as it was. A cancel that arrives at the last progress step is no longer heeded.
    placeSound();
    step(200);
    return true;
}

// The scene gets a clip of its own for the sound, which stays when the pane loads another.
void OxParloPane::placeSound()
{
    m_analysisStartTime = oxScene ? oxScene->getTime() : 0;
    if (!m_soundClip || !oxScene)
        return;
    auto clip = std::make_unique<OxAudioClip>();
    if (clip->importFile(m_soundPath) == OxAudioClip::Ok) {
        // Remembered before setAudio() replaces it. It is deleted afterwards, and only if the
        // scene is its parent, so a clip that belongs to something else survives.
        QObject* previous = oxScene->getAudio();
        clip->setParent(oxScene);
        // The parent takes over ownership when the unique pointer lets go. The start is given in
        // frames: a time of 320 ticks with 160 per frame is frame 2.
        oxScene->setAudio(clip.release(), m_analysisStartTime / qMax(1, oxScene->getTimeStep()));
        if (previous && previous->parent() == oxScene)
            delete previous;
    }
    m_soundEndTime = m_soundClip->getLength() + m_analysisStartTime;
    // The two ranges are lengthened when needed and not shortened. With an end at 100, a sound
    // that ends at 150 moves it to 150, and one that ends at 80 leaves it.
    const OxTimeRange anim = oxScene->getAnimRange();
    if (anim.end < m_soundEndTime)
        oxScene->setAnimRange(OxTimeRange(anim.start, m_soundEndTime));
    const OxTimeRange play = oxScene->getPlayRange();
    if (play.end < m_soundEndTime)
        oxScene->setPlayRange(OxTimeRange(play.start, m_soundEndTime));
}

int OxParloPane::askRemoveOldLipSync()
{
    // The answer is the button's position: 0 removes, 1 keeps, and the callers take anything else
    // as a cancel.
    return OxMessageBox::askChoice(
        QMessageBox::Question, oxApp ? oxApp->getDialogParent() : nullptr, tr("Remove old Lip-sync?"),
        tr("You are applying lip-synching to a character when another character has already been lip-synched.\nDo you want "
           "to remove the animation for the old sound from the other character, or keep it?"),
        QStringList{tr("Remove"), tr("Keep"), tr("Cancel")}, 0, 2);
}

// Finding the outside lip-sync program.

const QString OxParloPane::SettingsGroup = QStringLiteral("LipSync");
// OxBrowseForParloProAction stores its choice under this same key and group, and findParloPro()
// reads it back.
const QString OxParloPane::ProgramPathKey = QStringLiteral("ParloProPath");
const QString OxParloPane::ProgramName = QStringLiteral("Parlo3.exe");

// Tries the cheap places first: the remembered path, the usual install folder, then a search of
// the drives, and last the user. A remembered path counts only while its file exists, so a program
// that was moved is looked for again. The path is stored and handed back on success alone.
bool OxParloPane::findParloPro(QString& parloProPath)
{
    OxAppSettings settings(SettingsGroup);
    const QString remembered = settings.getStringValue(ProgramPathKey);
    if (!remembered.isEmpty() && QFile::exists(remembered)) {
        parloProPath = remembered;
        return true;
    }
    QString found = QDir::rootPath() + QLatin1String("Program Files/Oxa/Parlo 3/") + ProgramName;
    // searchDrives() changes `found` on a hit only, and the right-hand side runs only when the
    // usual folder has no such file.
    if (!QFile::exists(found) && !searchDrives(found)) {
        const int answer = OxMessageBox::askChoice(
            QMessageBox::NoIcon, nullptr, tr("Parlo Pro Not Found"),
            tr("The Parlo Pro application could not be found.\n\nIf you already have Parlo Pro, find your \ninstallation using "
               "the browse button below.\n\nIf you don't have Parlo Pro yet, click the \n\"Learn More\" button to see what "
               "you're missing."),
            QStringList{tr("Learn More"), tr("Browse for Parlo Pro"), tr("Cancel")}, 0, 2,
            QPixmap::fromImage(getEmbeddedImage(QStringLiteral("parloPromo"))));
        if (answer == 0) {
            if (oxApp)
                oxApp->showURL(QUrl(QStringLiteral("https://www.oxa3d.com/parlo-pro")));
            return false;
        }
        if (answer != 1 || !browseForParloPro(found))
            return false;
    }
    settings.setStringValue(ProgramPathKey, found);
    parloProPath = found;
    return true;
}

// The "Program Files" folder of every fixed drive, each worth the same share of the progress.
bool OxParloPane::searchDrives(QString& found)
{
    constexpr int DriveSteps = 100000;
    const QVector<OxDriveList::Drive> drives = OxDriveList::drives();
    // Three drives make a bar of 300000 steps. Drives that are passed over below still spend their
    // 100000, so the bar keeps pace with the loop.
    if (oxApp)
        oxApp->startProgress(tr("Searching for Parlo Pro Application"), DriveSteps * drives.size(), true, true);
    bool result = false;
    for (const OxDriveList::Drive& drive : drives) {
        QDir folder(QDir(drive.path).absolutePath() + QLatin1String("/Program Files"));
        if (drive.type != OxDriveList::Fixed || !folder.exists()) {
            if (oxApp)
                oxApp->stepProgress(DriveSteps);
            continue;
        }
        QString path;
        // "Program Files" is depth 0 and the search goes four levels below it. A program in
        // "Program Files/Oxa/Parlo 3" is met at depth 2.
        if (findFileInTree(folder, ProgramName, &path, tr("Find Parlo in"), DriveSteps, 4, 0) && QFile::exists(path)) {
            found = path;
            result = true;
            break;
        }
    }
    if (oxApp)
        oxApp->finishProgress();
    return result;
}

// Repeats the dialog until the right program is chosen or the user cancels. It does not store the
// path: findParloPro() and the browse action each do that for themselves.
bool OxParloPane::browseForParloPro(QString& parloProPath)
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    if (!window)
        return false;
    QString start = QDir::rootPath() + QLatin1String("Program Files/");
    const OxFileFilter filter(ProgramName, QStringLiteral("exe"));
    for (;;) {
        QString chosen = start;
        if (!window->doFileDialog(true, QStringLiteral("Please locate the Parlo 3 Pro application"), start, filter, chosen))
            return false;
        // The name is compared with its case: another program may differ in case only.
        if (QFile::exists(chosen) && chosen.endsWith(ProgramName)) {
            parloProPath = chosen;
            return true;
        }
        OxMessageBox::warning(window, tr("Wrong Application Chosen"),
                              tr("You must choose the \"%1\" application.").arg(ProgramName), QMessageBox::Ok);
        // The next dialog opens at the file just refused, so the user need not find the way back
        // there.
        start = chosen;
    }
}

// Searches the tree below `folder` (which comes back where it was) for `name`,
// spending `budget` progress steps over it, each subfolder an equal share.
bool OxParloPane::findFileInTree(QDir& folder, const QString& name, QString* result, const QString& label, int budget,
                                 int maxDepth, int depth)
{
    // A budget of -1 or no running progress makes the search quiet: it takes no steps, shows no
    // status and does not look for a cancel.
    const bool counting = oxApp && oxApp->progressIsActive() && budget != -1;
    const auto step = [&](int steps) {
        if (counting)
            oxApp->stepProgress(steps);
    };
    // A negative limit means no limit. A folder that is too deep still spends its whole budget,
    // which keeps the sum right for the caller.
    if (maxDepth >= 0 && depth > maxDepth) {
        step(budget);
        return false;
    }
    if (counting) {
        // A cancel looks the same as not finding the file. The callers further up go on with their
        // loops, but each further call returns here at once.
        if (oxApp->progressIsCancelled())
            return false;
        oxApp->statusLine(tr("%1 \"%2\"").arg(label, folder.absolutePath()));
    }
    // The folder itself is checked before its subfolders, so within one branch the copy nearest
    // the top is found.
    const QString candidate = folder.absolutePath() + QLatin1Char('/') + name;
    if (QFile::exists(candidate)) {
        if (result)
            *result = candidate;
        step(budget);
        return true;
    }
    // Listed in full before the loop, because cd() moves `folder` itself. Leaving symbolic links
    // out keeps a link to a parent folder from leading the search in circles.
    QStringList subfolders = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    subfolders.erase(
        std::remove_if(subfolders.begin(), subfolders.end(), [](const QString& sub) { return sub.startsWith(QLatin1Char('.')); }),
        subfolders.end());
    // The folder keeps one share for itself. A budget of 100000 over 6 subfolders gives 14285
    // each, and the last step spends the remaining 14290, rounding included. The -1 passes the
    // quiet mode down.
    const int share = counting ? budget / (subfolders.size() + 1) : -1;
    for (const QString& sub : qAsConst(subfolders)) {
        if (!folder.cd(sub))
            continue;
        const bool found = findFileInTree(folder, name, result, label, share, maxDepth, depth + 1);
        // Done before the result is looked at, so the caller gets the folder back where it was on
        // a hit as well.
        folder.cdUp();
        if (found)
            return true;
    }
    step(budget - share * subfolders.size());
    return false;
}

QImage OxParloPane::getEmbeddedImage(const QString& name)
{
    const ParloEmbeddedImage* record = ParloEmbeddedImage::find(name);
    return record ? record->image() : QImage();
}

void OxParloPane::buildOptionsMenu(OxActionMenu* menu)
{
    OxPane::buildOptionsMenu(menu);
    menu->insertAction(QStringLiteral("OxBrowseForParloProAction"), -1);
}

// Handing the figure to the outside lip-sync program.

// The figure's Poser figure file, or one the user picks; empty to stop.
QString OxParloPane::handOffFigureFile(OxSkeleton* figure)
{
    if (const auto* source = qobject_cast<OxSourceFileData*>(figure->findDataItem(QStringLiteral("SourceFileData"))))
        return source->getPath();
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    if (!window ||
        OxMessageBox::question(window, tr("Figure not found"),
                               tr("A CR2 file for the current figure could not be found.\nDo you want to manually choose a CR2 "
                                  "figure file to load in Parlo Pro?"),
                               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) != QMessageBox::Ok)
        return QString();
    // A window can only have come from oxApp, so oxApp is not null from here on.
    const QString start = oxApp->getContentMgr() ? oxApp->getContentMgr()->getPoserDirectoryPath(0) : QString();
    QString chosen = start;
    if (!window->doFileDialog(true, tr("Choose a CR2 figure file to load in Parlo Pro"), start,
                              OxFileFilter(tr("Poser CR2 File"), QStringLiteral("cr2")), chosen) ||
        !QFile::exists(chosen))
        return QString();
    return chosen;
}

// The transcript edit's text in a file of its own, written whole or not at all; else the text file edit's path.
QString OxParloPane::writeTranscriptFile()
{
    const QString text = m_transcriptEdit->toPlainText();
    if (!text.isEmpty()) {
        QSaveFile file((oxApp ? oxApp->getTempPath() : QDir::tempPath()) + QLatin1String("/LipSyncSoundText.txt"));
        if (file.open(QIODevice::WriteOnly) && file.write(text.toLocal8Bit()) >= 0 && file.commit())
            return file.fileName();
    }
    return m_textPathEdit->text();
}

// Starts the outside program and returns without waiting for it to finish. What backFromParlo()
// needs later, the figure and the path of the transfer file, is therefore kept in members.
void OxParloPane::launchParloProClicked()
{
    OxSkeleton* figure = chooseFigure(tr("Select a figure to load in Parlo Pro"));
    if (!figure)
        return;
    m_handOffFigure = figure;
    QString program;
    if (!findParloPro(program))
        return;
    const QString figureFile = handOffFigureFile(figure);
    if (figureFile.isEmpty())
        return;
    m_transferFilePath = (oxApp ? oxApp->getTempPath() : QDir::tempPath()) + QLatin1String("/ParloTransferAnim.pz2");
    // A program that exits without writing must not bring back an earlier run's animation.
    QFile::remove(m_transferFilePath);
    const QString configuration = m_configPathEdit->text().isEmpty() ? findConfigFileForFigure(figure) : m_configPathEdit->text();
    const QString transcript = writeTranscriptFile();

    auto* process = new QProcess(this);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, &OxParloPane::backFromParlo);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process, &QObject::deleteLater);
    // Output goes straight to this application's own streams, so nothing piles up unread in the
    // process object.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProgram(QDir::toNativeSeparators(program));
    // The arguments go by position: figure, transfer file, configuration, sound, transcript. One
    // that is not set is still passed as an empty string, so the ones after it do not shift.
    process->setArguments({QStringLiteral("--fromNuvora"), QDir::toNativeSeparators(figureFile),
                           QDir::toNativeSeparators(m_transferFilePath), QDir::toNativeSeparators(configuration),
                           QDir::toNativeSeparators(m_soundPath), QDir::toNativeSeparators(transcript)});
    process->start();
    // A process that did not start emits no finished(), so neither backFromParlo() nor the
    // deleteLater() connected above would run, and the object is deleted here.
    if (!process->waitForStarted()) {
        delete process;
        OxMessageBox::warning(oxApp ? oxApp->getInterface() : nullptr, tr("Launch Error"),
                              tr("There was an error launching Parlo."), QMessageBox::Ok);
    }
}

// Runs when the outside program ends, however it ended. The old lip-sync is removed first, then
// the transfer file is scanned for its channels, and last it is imported.
void OxParloPane::backFromParlo()
{
    // launchParloProClicked() deleted any earlier file, so a missing one means that this run of
    // the program left nothing to import.
    if (!QFile::exists(m_transferFilePath))
        return;
    OxSkeleton* figure = m_handOffFigure;
    if (!figure || !oxScene) {
        if (oxApp)
            oxApp->log(QStringLiteral("Parlo: the figure handed to Parlo Pro is no longer in the scene; nothing was imported."));
        return;
    }
    if (oxApp)
        oxApp->setBusyCursor();
    const auto clearBusyCursor = [] {
        if (oxApp)
            oxApp->clearBusyCursor();
    };
    // importFile() is given a path and no figure, so the figure handed over is made the primary
    // selection beforehand.
    if (oxScene->getPrimarySelection() != figure) {
        oxScene->selectAllNodes(false);
        oxScene->setPrimarySelection(figure);
    }
    if (m_lipSynchedFigure) {
        OxUndoStackHold hold;
        if (m_lipSynchedFigure == figure) {
            removePreviousLipSync();
        } else {
            const int answer = askRemoveOldLipSync();
            if (answer == 0) {
                removePreviousLipSync();
            } else {
                // Keeping the old keys leaves nothing to undo, so the hold is closed here and the
                // accept below is skipped. Any answer other than 1 also gives up the import.
                hold.cancel();
                if (answer != 1) {
                    clearBusyCursor();
                    return;
                }
            }
        }
        if (hold.isOpen())
            hold.accept(tr("Removing of Previous Lip Sync"));
    }
    // The figure and the scan replace what removePreviousLipSync() goes by, so both have to follow
    // the removal above.
    m_lipSynchedFigure = figure;
    scanTransferFile(m_transferFilePath);
    OxImportMgr* imports = oxApp ? oxApp->getImportMgr() : nullptr;
    // Without an import manager any value other than zero will do here, since zero alone counts as
    // success below.
    const unsigned result = imports ? imports->importFile(m_transferFilePath) : unsigned(AnalysisCountError);
    clearBusyCursor();
    if (result != 0)
        OxMessageBox::warning(
            oxApp ? oxApp->getInterface() : nullptr, tr("Parlo Error"),
            QStringLiteral("There was an error importing data from Parlo: %1").arg(imports ? imports->getLastError() : QString()),
            QMessageBox::Ok);
}

// Sets no keys. It learns which channels the file drives and how long it runs, so that a later
// removePreviousLipSync() can take the imported animation away again.
void OxParloPane::scanTransferFile(const QString& path)
{
    m_configuration.speechChannels.clear();
    m_configuration.gestureChannels.clear();
    OxSkeleton* figure = m_lipSynchedFigure;
    QFile file(path);
    // Leaves both channel lists empty, in which case a later removal has nothing to go through.
    if (!figure || !file.open(QIODevice::ReadOnly))
        return;
    // The two tests let the reader ask what the figure has without being given the figure itself.
    const auto hasBone = [figure](const QString& bone) { return figure->findBone(bone) != nullptr; };
    const auto hasMorph = [figure](const QString& bone, const QString& morph) {
        OxBone* node = figure->findBone(bone);
        OxObject* object = node ? node->getObject() : nullptr;
        for (int i = 0; object && i < object->getNumModifiers(); ++i)
            if (object->getModifier(i)->inherits(QStringLiteral("OxMorph")) && object->getModifier(i)->getName() == morph)
                return true;
        return false;
    };
    const ParloTransferReader::Scan scan = ParloTransferReader::read(file, hasBone, hasMorph);
    // All channels go into the speech list. The removal goes through both lists alike, so it makes
    // no difference there that the gesture list stays empty.
    m_configuration.speechChannels = scan.channels;
    const OxTime now = oxScene ? oxScene->getTime() : 0;
    // The frame number is turned into ticks: a highest frame of 90 at 160 ticks per frame ends the
    // range 14400 ticks after the current time.
    m_lastLipSyncRange.setEnds(now, now + (oxScene ? oxScene->getTimeStep() : 0) * scan.highestFrame);
}
