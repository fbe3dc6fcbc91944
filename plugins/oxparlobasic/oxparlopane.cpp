#include "oxparlopane.h"

#include "lscreader.h"
#include "oxapp.h"
#include "oxaudioclip.h"
#include "oxfilefilter.h"
#include "oxhelpmgr.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxpanemgr.h"
#include "oxq3buttongroup.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxsourcefiledata.h"
#include "oxstyle.h"
#include "oxwaverecorder.h"
#include "parlofigurefiles.h"
#include "parlomappingfile.h"
#include "talkback.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString TimePaneClass = QStringLiteral("OxTimePane");
const QSize MinimumPaneSize(245, 160);

QString engineErrorText(int code)
{
    char text[TALKBACK_ERROR_TEXT_SIZE] = {};
    TalkBackGetErrorText(code, text);
    return QString::fromLatin1(text);
}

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
    const int dot = soundPath.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? soundPath : soundPath.left(dot)) + QLatin1String(".txt");
}

} // namespace

OxParloPane::OxParloPane() : OxPane(QStringLiteral("Lip Sync"))
{
    buildWidgets();
    startEngine();
    loadFigureConfigMap();
    if (oxScene)
        connect(oxScene, &OxScene::nodeRemoved, this, &OxParloPane::nodeRemoved);
    setMinimumSize(MinimumPaneSize);
    updateDetailsIcon();
    if (OxPaneMgr* panes = oxApp ? oxApp->getPaneMgr() : nullptr) {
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
            oxApp->log(QStringLiteral("Parlo TalkBack shutdown error: %1").arg(engineErrorText(result)));
        showProblemBox();
    }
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
    m_recordButton->setCheckable(true);
    // Placed in the group's box but not in its exclusive set: Record switches on and off alone.
    for (QPushButton* button : {load, listen, m_recordButton})
        m_soundGroup->layout()->addWidget(button);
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
    m_detailsBox->setVisible(false);
    connect(m_detailsSwitcher, &QToolButton::toggled, m_detailsBox, &QWidget::setVisible);
    connect(m_detailsSwitcher, &QToolButton::toggled, this, &OxParloPane::updateDetailsIcon);

    auto* spacer = new QWidget;
    spacer->setObjectName(QStringLiteral("ParloPaneSpacer"));
    layout->addWidget(spacer, 100);
    scrollView->setWidget(contents);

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
    const int result = TalkBackStartupLibrary(QFile::encodeName(getDataFolder()).constData());
    if (result == TALKBACK_NOERR)
        return;
    if (oxApp)
        oxApp->log(QStringLiteral("Parlo TalkBack initialization error: %1").arg(engineErrorText(result)));
    showProblemBox();
}

void OxParloPane::followTimePane(OxPane* pane)
{
    if (pane && pane->getClassName() == TimePaneClass)
        connect(pane, &OxPane::visibilityChanged, this, &OxParloPane::timelineChanged, Qt::UniqueConnection);
}

void OxParloPane::updateDetailsIcon()
{
    const int pixmap = m_detailsSwitcher->isChecked() ? 0x12 : 0x10;
    m_detailsSwitcher->setIcon(OxStyle::icon(QStyle::SP_CustomBase + pixmap));
}

void OxParloPane::changeEvent(QEvent* event)
{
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
    m_configuration = LscConfiguration();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        warn(tr("Error opening LSC file"), QStringLiteral("There was an error opening the configuration file: \n%1").arg(path));
        return FileError;
    }
    return LscReader::read(file, m_configuration);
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
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        warn(tr("Error writing configuration file"),
             QStringLiteral("There was an error writing the configuration file: \n%1").arg(path));
        return FileError;
    }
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

QString OxParloPane::findConfigFileForFigure(OxNode* figure)
{
    QString result;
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
        configFileBrowse();
        return m_configPathEdit->text();
    case 1:
        return getConfigurationFolder() + QLatin1String("default.lsc");
    default:
        return QString();
    }
}

void OxParloPane::configFileBrowse()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    if (!window)
        return;
    QString file = m_configPathEdit->text().isEmpty() ? getConfigurationFolder() : m_configPathEdit->text();
    if (window->doFileDialog(true, QStringLiteral("Open Configuration File"), file,
                             OxFileFilter(tr("Parlo Configuration files"), QStringLiteral("lsc")), file))
        setConfigFile(file, true);
}

void OxParloPane::setConfigFile(QString fileName, bool updateLineEdit)
{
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
    if (path.isEmpty()) {
        m_soundClip.reset();
        m_soundPath.clear();
        m_soundPathEdit->clear();
        m_soundGroup->setTitle(tr("Sound File: "));
        setTextFile(QString());
        return;
    }
    auto clip = std::make_unique<OxAudioClip>();
    if (clip->importFile(path) != OxAudioClip::Ok) {
        warn(tr("Error opening audio file"), QStringLiteral("There was an error opening the sound file: \n%1").arg(path));
        return;
    }
    m_soundClip = std::move(clip);
    m_soundPath = path;
    m_soundPathEdit->setText(path);
    m_soundGroup->setTitle(tr("Sound File: ") + path.section(QLatin1Char('/'), -1));
    const QString transcript = companionTextFile(path);
    if (QFile::exists(transcript))
        setTextFile(transcript);
}

void OxParloPane::soundFileBrowse()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    if (!window)
        return;
    const QString start = m_soundPathEdit->text().isEmpty() ? getEvaluationSoundsFolder() : m_soundPathEdit->text();
    QString file;
    if (window->doAudioClipOpenDialog(file, window, start))
        setSoundFile(file);
}

void OxParloPane::soundFilePlay()
{
    if (!m_soundClip)
        return;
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

void OxParloPane::startRecording()
{
    m_recordButton->setText(tr("Stop"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int device = -1;
    if (OxWaveRecorder::open(device) != OxWaveRecorder::NoError) {
        QApplication::restoreOverrideCursor();
        warn(tr("Error Initializing Record"), tr("There was an error while initializing the recording session."));
        return;
    }
    m_recordingDevice = device;
    setSoundFile(QString());
    if (OxWaveRecorder::record(m_recordingDevice) != OxWaveRecorder::NoError) {
        closeRecordingDevice();
        QApplication::restoreOverrideCursor();
        warn(tr("Error Starting Record"), tr("There was an error while starting the recording session."));
    }
}

void OxParloPane::finishRecording()
{
    m_recordButton->setText(tr("Record"));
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

QString OxParloPane::askRecordingPath()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    if (!window)
        return QString();
    const QString proposed = getEvaluationSoundsFolder() + QLatin1String("RecordedAudio.wav");
    const OxFileFilter filter(tr("WAV Format"), QStringLiteral("wav"));
    QString path = proposed;
    while (window->doFileDialog(false, tr("Save recorded audio"), proposed, filter, path)) {
        if (window->checkExistingFile(path))
            return path;
        path = proposed;
    }
    return QString();
}

void OxParloPane::closeRecordingDevice()
{
    if (m_recordingDevice == -1)
        return;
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
    m_transcriptEdit->setPlainText(QString::fromLatin1(file.readAll()));
}

void OxParloPane::textFileBrowse()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    if (!window)
        return;
    QString file = m_textPathEdit->text();
    if (file.isEmpty())
        file = m_soundPathEdit->text().isEmpty() ? getEvaluationSoundsFolder() : m_soundPathEdit->text();
    if (window->doFileDialog(true, QStringLiteral("Open Text File"), file, OxFileFilter(tr("Text files"), QStringLiteral("txt")),
                             file))
        setTextFile(file);
}

// The scene and the time pane.

void OxParloPane::nodeRemoved(OxNode* node)
{
    if (node && static_cast<QObject*>(node) == m_lipSynchedFigure.data())
        m_lipSynchedFigure = nullptr;
}

void OxParloPane::selectionChanged(OxNode*) {}

void OxParloPane::recordIdle() {}

void OxParloPane::openTimelineButtonClicked()
{
    if (OxPaneMgr* panes = oxApp ? oxApp->getPaneMgr() : nullptr)
        panes->showPane(TimePaneClass);
    Q_EMIT timelineInvisible(false);
}

void OxParloPane::timelineChanged(bool onOff)
{
    Q_EMIT timelineInvisible(!onOff);
}

// The analysis and the outside lip-sync program come with their own work;
// until then their slots answer that nothing was done.

void OxParloPane::analyzeClicked() {}

void OxParloPane::launchParloProClicked() {}

void OxParloPane::backFromParlo() {}

bool OxParloPane::findParloPro(QString&)
{
    return false;
}

bool OxParloPane::browseForParloPro(QString&)
{
    return false;
}
