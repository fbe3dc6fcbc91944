/*
 * Lets scripts define a column of step buttons and runs scripts in answer to scene and layout
 * signals. The steps live in the button widget; the methods here change that list, have its page
 * rebuilt and then nudge the pane so that its children are laid out. Clicks and signals both end
 * in executeScript or evalScript, which build a fresh script object for each run. Node signals are
 * queued while a scene loads and replayed when it is loaded, and selection changes are merged
 * through a posted event. Restoring a layout drops all steps and signal scripts before that
 * layout's own step script runs.
 */
#include "oxscriptedstepspane.h"

#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxelement.h"
#include "oxfileio.h"
#include "oxmainwindow.h"
#include "oxpanelayout.h"
#include "oxpanemgr.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxscriptedbuttonwgt.h"
#include "oxskeleton.h"
#include "oxstepbutton.h"
#include "oxstepsupportscript.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStyle>
#include <utility>

namespace {

// Reads a metric counted from PM_CustomBase. Offset 0 is the same metric that
// OxScriptedButtonWgt::margin() reads.
int styleMetric(const QWidget* widget, int offset)
{
    return widget->style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + offset));
}

void logFailure(const OxScript&)
{
    // The script has logged its error with its file and line; a blank line ends the entry.
    if (oxApp)
        oxApp->log(QString());
}

} // namespace

OxScriptedStepsPane::OxScriptedStepsPane(QWidget* parent)
    : OxPane(QStringLiteral("Steps"), parent), m_buttons(new OxScriptedButtonWgt(this)), m_hint(new QLabel(this)),
      m_dataHolder(new OxElement(QStringLiteral("ScriptedPaneData")))
{
    setMinimumWidth(2 * styleMetric(this, 11));
    m_hint->setObjectName(QStringLiteral("StepsHint"));
    m_hint->setWordWrap(true);
    m_hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_hint->setText(tr("No steps yet. Choosing a layout under Window > Layouts brings the steps of its step script; "
                       "a script adds steps of its own with addStep."));
    showHintWhenEmpty();
    // Without a scene or a main window the matching signals are not connected, but the steps
    // themselves still work.
    if (oxScene) {
        connect(oxScene, &OxScene::primarySelectionChanged, this, &OxScriptedStepsPane::primarySelectionChanged);
        connect(oxScene, &OxScene::skeletonAdded, this, &OxScriptedStepsPane::skeletonAdded);
        connect(oxScene, &OxScene::nodeAdded, this, &OxScriptedStepsPane::nodeAdded);
        connect(oxScene, &OxScene::sceneLoadStarting, this, &OxScriptedStepsPane::sceneLoadStarting);
        connect(oxScene, &OxScene::sceneLoaded, this, &OxScriptedStepsPane::sceneLoaded);
        connect(oxScene, &OxScene::nodeRemoved, this, &OxScriptedStepsPane::nodeRemoved);
    }
    if (OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr) {
        connect(window->getPaneMgr(), &OxPaneMgr::activeLayoutChanged, this, &OxScriptedStepsPane::activeLayoutChanged);
        connect(window->getPaneMgr(), &OxPaneMgr::layoutRestored, this, &OxScriptedStepsPane::layoutRestored);
    }
}

// The data holder is created without a parent, so it is deleted here. The button list and the hint
// are child widgets and go with the pane. A pointer from getDataHolder() must not be used after
// this.
OxScriptedStepsPane::~OxScriptedStepsPane()
{
    delete m_dataHolder;
}

void OxScriptedStepsPane::showHintWhenEmpty()
{
    const bool empty = getNumSteps() == 0;
    m_hint->setVisible(empty);
    m_buttons->setVisible(!empty);
}

// Growing by one pixel and shrinking back, say 200 x 300 to 201 x 301 and back, makes resizeEvent
// place the list and the hint again although the size ends up unchanged.
void OxScriptedStepsPane::nudge()
{
    showHintWhenEmpty();
    const QSize size = this->size();
    resize(size + QSize(1, 1));
    resize(size);
}

// The order matters: the page is rebuilt from the emptied list, and only then does nudge() count
// the steps and bring the hint back.
void OxScriptedStepsPane::clearAllSteps()
{
    m_buttons->removeAllSteps();
    m_buttons->rebuildPage();
    nudge();
}

// An empty script means that its signal runs nothing, so this switches all four off.
void OxScriptedStepsPane::clearSignalScripts()
{
    m_selectionChangeScript.clear();
    m_skeletonAddScript.clear();
    m_nodeAddScript.clear();
    m_activityChangeScript.clear();
}

void OxScriptedStepsPane::removeStepByLabel(const QString& label)
{
    // The index goes on past a removed step, so of two adjacent equal labels the second stays.
    for (int i = 0; i < m_buttons->steps().getNum(); ++i)
        if (m_buttons->steps().at(i).label == label) {
            m_buttons->removeStepAt(i);
            m_buttons->rebuildPage();
        }
    nudge();
}

// An index out of range removes nothing; the pane is still laid out again.
void OxScriptedStepsPane::removeStep(int index)
{
    if (index >= 0 && index < m_buttons->steps().getNum()) {
        m_buttons->removeStepAt(index);
        m_buttons->rebuildPage();
    }
    nudge();
}

OxElement* OxScriptedStepsPane::getDataHolder()
{
    return m_dataHolder;
}

// Changes the step in place: its position, separator and button stay, so no new page is needed. An
// index out of range is ignored.
void OxScriptedStepsPane::setStep(int index, const QString& label, const QString& source, SourceType type)
{
    if (index < 0 || index >= m_buttons->steps().getNum())
        return;
    OxScriptStep& step = m_buttons->steps().at(index);
    step.label = label;
    step.source = source;
    step.type = type == Code || type == Action ? type : File;
    if (step.button)
        step.button->setText(label);
}

void OxScriptedStepsPane::setStep(int index, const QString& label, const QString& source)
{
    setStep(index, label, source, File);
}

// The shorter forms all end here. With three steps, index 1 inserts at the second place, while -1,
// 3 or anything larger appends.
void OxScriptedStepsPane::addStep(const QString& label, const QString& source, SourceType type, bool seperatorBefore, int index)
{
    OxScriptStep step;
    step.label = label;
    step.source = source;
    // A number outside the enum is stored as File: 2 stays Action, 7 becomes File.
    step.type = type == Code || type == Action ? type : File;
    step.seperatorBefore = seperatorBefore;
    OxTArray<OxScriptStep>& steps = m_buttons->steps();
    if (index < 0 || index >= steps.getNum())
        steps.add(step);
    else
        steps.insert(index, step);
    m_buttons->rebuildPage();
    nudge();
}

// Passing -1 as the index appends the step. The forms below also leave out the separator, and the
// shortest takes the source as a file.
void OxScriptedStepsPane::addStep(const QString& label, const QString& source, SourceType type, bool seperatorBefore)
{
    addStep(label, source, type, seperatorBefore, -1);
}

void OxScriptedStepsPane::addStep(const QString& label, const QString& source, SourceType type)
{
    addStep(label, source, type, false, -1);
}

void OxScriptedStepsPane::addStep(const QString& label, const QString& source)
{
    addStep(label, source, File, false, -1);
}

int OxScriptedStepsPane::getNumSteps()
{
    return m_buttons->steps().getNum();
}

// Gives the first match when labels repeat. The -1 for no match can go straight into getButton,
// getScript or getLabel, which answer it with null or an empty string.
int OxScriptedStepsPane::getStep(const QString& label)
{
    for (int i = 0; i < m_buttons->steps().getNum(); ++i)
        if (m_buttons->steps().at(i).label == label)
            return i;
    return -1;
}

// The button stays the same object across page rebuilds and is valid until its step is removed.
OxStepButton* OxScriptedStepsPane::getButton(int index)
{
    return index >= 0 && index < getNumSteps() ? m_buttons->steps().at(index).button : nullptr;
}

QString OxScriptedStepsPane::getScript(int index)
{
    return index >= 0 && index < getNumSteps() ? m_buttons->steps().at(index).source : QString();
}

QString OxScriptedStepsPane::getLabel(int index)
{
    return index >= 0 && index < getNumSteps() ? m_buttons->steps().at(index).label : QString();
}

void OxScriptedStepsPane::setActivityChangeScript(const QString& source)
{
    m_activityChangeScript = source;
}

void OxScriptedStepsPane::setNodeAddScript(const QString& source)
{
    m_nodeAddScript = source;
}

void OxScriptedStepsPane::setSkeletonAddScript(const QString& source)
{
    m_skeletonAddScript = source;
}

void OxScriptedStepsPane::setSelectionChangeScript(const QString& source)
{
    m_selectionChangeScript = source;
}

// The argument is not used, here or in the three getters below; each returns the script stored for
// its signal.
QString OxScriptedStepsPane::getActivityChangeScript(const QString&)
{
    return m_activityChangeScript;
}

QString OxScriptedStepsPane::getNodeAddScript(const QString&)
{
    return m_nodeAddScript;
}

QString OxScriptedStepsPane::getSkeletonAddScript(const QString&)
{
    return m_skeletonAddScript;
}

QString OxScriptedStepsPane::getSelectionChangeScript(const QString&)
{
    return m_selectionChangeScript;
}

// The names and objects are parallel lists: the object at a position becomes the global with the
// name at that position.
void OxScriptedStepsPane::executeScript(const QString& source, const QStringList& names, const QList<QObject*>& objects)
{
    OxStepSupportScript script(names, objects);
    QString file = oxApp ? oxApp->getAbsoluteScriptPath(source) : QString();
    // Tested with isFile(), so a folder of that name does not count as a script and the source is
    // tried as given.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        file = source;
    if (!QFileInfo(file).isFile()) {
        qWarning("Invalid script file name passed to OxScriptedStepsPane::executeScript().");
        return;
    }
    if (!script.loadFromFile(file)) {
        qWarning("Error loading script file in OxScriptedStepsPane::executeScript().");
        return;
    }
    if (!script.execute()) {
        qWarning("Error executing script file: %s in OxScriptedStepsPane::executeScript():", qPrintable(file));
        logFailure(script);
    }
}

// The text is run as code directly, with no file lookup.
void OxScriptedStepsPane::evalScript(const QString& code, const QStringList& names, const QList<QObject*>& objects)
{
    OxStepSupportScript script(names, objects);
    script.setCode(code);
    if (!script.execute()) {
        qWarning("Error executing script file in OxScriptedStepsPane::evalScript():");
        logFailure(script);
    }
}

// Steps stored through addStep or setStep have one of the three types. Any other number passed in
// directly reaches the default case and does nothing.
void OxScriptedStepsPane::runStep(const QString& source, int type)
{
    switch (type) {
    case File:
        executeScript(source);
        break;
    case Code:
        evalScript(source);
        break;
    case Action: {
        OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
        OxActionMgr* actions = window ? window->getActionMgr() : nullptr;
        if (!actions)
            break;
        QAction* action = actions->findAction(source);
        // The source is looked up among the built-in actions first and then among the custom ones,
        // so a built-in action wins when both match. If neither has it, the click has no effect
        // and gives no warning.
        if (!action)
            action = actions->getCustomAction(actions->findCustomAction(source));
        if (action)
            action->activate(QAction::Trigger);
        break;
    }
    default:
        break;
    }
}

// The object may be null; the script then still runs, with a null handed on under that name.
void OxScriptedStepsPane::runSignalScript(const QString& script, const char* name, QObject* object)
{
    if (!script.isEmpty())
        executeScript(script, {QLatin1String(name)}, {object});
}

// While a scene loads the skeleton only joins the queue, so its script first sees it in
// sceneLoaded(), after loading has ended.
void OxScriptedStepsPane::skeletonAdded(OxSkeleton* node)
{
    if (m_loading)
        m_pendingSkeletons.append(node);
    else
        runSignalScript(m_skeletonAddScript, "Node", node);
}

void OxScriptedStepsPane::nodeAdded(OxNode* node)
{
    if (m_loading)
        m_pendingNodes.append(node);
    else
        runSignalScript(m_nodeAddScript, "Node", node);
}

// Selecting A, B and C before the event loop runs again posts one event, and the script runs once,
// with C. Later calls only replace the pending node.
void OxScriptedStepsPane::primarySelectionChanged(OxNode* node)
{
    m_pendingNode = node;
    if (m_selectionPending)
        return;
    m_selectionPending = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(SelectionEvent)));
}

void OxScriptedStepsPane::customEvent(QEvent* event)
{
    if (event->type() != SelectionEvent) {
        OxPane::customEvent(event);
        return;
    }
    runSignalScript(m_selectionChangeScript, "Node", m_pendingNode.data());
    // Cleared only after the script has run, so a selection change made by the script itself posts
    // no further event and cannot set off an endless chain of runs.
    m_selectionPending = false;
}

// Tested first, so no layout is looked up when there is no script to run.
void OxScriptedStepsPane::activeLayoutChanged(int which)
{
    if (m_activityChangeScript.isEmpty())
        return;
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    OxPaneLayout* layout = nullptr;
    if (window) {
        layout = window->getPaneMgr()->getLayout(which);
        // An index without a layout falls back to the active layout. Without a main window the
        // layout stays null and the script is still run.
        if (!layout)
            layout = window->getPaneMgr()->getActiveLayout();
    }
    runSignalScript(m_activityChangeScript, "Layout", layout);
}

// Restoring the layout named "user" runs the user step script already there. Any other layout
// replaces that script with a copy of its own: for base "modeling" and an installed modeling.js,
// the copy is user.js, and the copy is what runs. A layout with no installed script leaves no user
// script to run.
void OxScriptedStepsPane::layoutRestored(const QString& filename)
{
    // Cleared before anything runs, since the step script below may set new steps and signal
    // scripts that must survive.
    clearSignalScripts();
    clearAllSteps();
    if (!oxApp || !oxApp->getInterface())
        return;
    const QString base = OxFileIO::getBaseFileName(filename);
    const QString user = oxApp->getGeneratedScriptsPath() + QStringLiteral("/support/stepscripts/user");
    QString run;
    if (base != QLatin1String("user")) {
        // Repeated because user scripts may exist with several extensions. A file that cannot be
        // removed ends the loop, as the lookup could otherwise find it again without end.
        for (QString previous = OxScript::getScriptFile(user); !previous.isEmpty() && QFile::remove(previous);
             previous = OxScript::getScriptFile(user)) {
        }
        const QString installed =
            OxScript::getScriptFile(oxApp->getScriptsPath() + QStringLiteral("/support/stepscripts/") + base);
        if (!installed.isEmpty()) {
            run = user + QLatin1Char('.') + OxFileIO::getFileExtension(installed);
            // The folder may not exist yet, and the copy needs it.
            QDir().mkpath(QFileInfo(run).path());
            OxFileIO::copyFile(installed, run, false);
        }
    } else {
        run = OxScript::getScriptFile(user);
    }
    // Checked on disk, so nothing is run when the copy left no file behind.
    if (!run.isEmpty() && QFileInfo(run).isFile())
        executeScript(run);
}

void OxScriptedStepsPane::sceneLoadStarting()
{
    m_loading = true;
}

void OxScriptedStepsPane::sceneLoaded()
{
    // Reset before the scripts run, so that a node added by one of them gets its own script at
    // once instead of waiting for another load.
    m_loading = false;
    // Taken first: a script may add nodes of its own.
    const QList<OxNode*> nodes = std::exchange(m_pendingNodes, {});
    const QList<OxSkeleton*> skeletons = std::exchange(m_pendingSkeletons, {});
    // Nodes come before skeletons, whatever order they were added in; within each list the order
    // of adding is kept.
    for (OxNode* node : nodes)
        runSignalScript(m_nodeAddScript, "Node", node);
    for (OxSkeleton* skeleton : skeletons)
        runSignalScript(m_skeletonAddScript, "Node", skeleton);
}

// Takes a node removed during loading out of both queues. They hold plain pointers, so
// sceneLoaded() would otherwise pass a removed node to a script.
void OxScriptedStepsPane::nodeRemoved(OxNode* node)
{
    // Compared as nodes: one being destroyed can no longer be told to be a figure.
    for (int i = 0; i < m_pendingSkeletons.size(); ++i)
        if (static_cast<OxNode*>(m_pendingSkeletons.at(i)) == node) {
            m_pendingSkeletons.removeAt(i);
            break;
        }
    m_pendingNodes.removeOne(node);
}

// With a margin of 4 and a width of 200, the button list is 196 wide and the hint is 192 wide,
// starting at 4. The list then takes the same margin off once more for its own stack. The lower
// bound of 0 covers a pane smaller than its margins.
void OxScriptedStepsPane::resizeEvent(QResizeEvent* event)
{
    OxPane::resizeEvent(event);
    const int m = styleMetric(this, 0);
    m_buttons->setFixedSize(qMax(0, width() - m), qMax(0, height() - m));
    m_hint->setGeometry(m, m, qMax(0, width() - 2 * m), qMax(0, height() - 2 * m));
}
