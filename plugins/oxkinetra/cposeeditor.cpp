/*
 * Ties the template picture to the scene in both directions. A change of the scene's primary
 * selection reaches takeFigure, which hands the figure to the selector, the pane and the posing
 * tool; a pick in the picture reaches newSSelect or newMSelect, which set the mode and the
 * channels that drags write to. A drag then runs through mouseRotIsActive, mouseRotMoved and
 * mouseRotStopped in that order: open an undo step and note the base values, write base plus
 * delta, accept the step. m_busy is set while the editor changes the scene's selection or a scene
 * loads, so that the resulting signals do not loop back into it.
 */
#include "cposeeditor.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "cboneselector.h"
#include "kinetra.h"
#include "kinetrastyle.h"
#include "movanaviewports.h"
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxeasyposingtool.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostackhold.h"
#include "oxviewportmgr.h"

namespace {

// Not an owner: the destructor clears it when it still points at the dying editor, so current()
// does not return a dangling pointer.
CPoseEditor* g_currentEditor = nullptr;

const QString UndoCaption = QStringLiteral("Kinetra");

// One row of help per hint, shared by its icon and its text label. The tool tip is only marked for
// translation here and goes through tr() in buildHintRow; the pixmap number is passed to
// KinetraStyle::customPixmap.
struct HintHelp {
    int pixmap;
    const char* toolTip;
    const char* whatsThis;
};

// By CPoseEditor::Hint.
const HintHelp kHints[] = {
    {0x6F, QT_TRANSLATE_NOOP("CPoseEditor", "LMB Horizontal Mouse Drag."),
     "<p>This shows what dragging the Left Mouse Button back and forth will do.</p>"},
    {0x70, QT_TRANSLATE_NOOP("CPoseEditor", "LMB Vertical Mouse Drag."),
     "<p>This shows what dragging the Left Mouse Button up and down will do.</p>"},
    {0x69, QT_TRANSLATE_NOOP("CPoseEditor", "RMB Horizontal Mouse Drag."),
     "<p>This shows what dragging the Right Mouse Button back and forth will do.</p>"},
    {0x6A, QT_TRANSLATE_NOOP("CPoseEditor", "RMB Vertical Mouse Drag."),
     "<p>This shows what dragging the Right Mouse Button up and down will do.</p>"},
};

// Rich text for Qt's What's This help, read through QLatin1String, so it has to stay within
// Latin-1.
const char ResetWhatsThis[] = "<p>"
                              "Press this button when a figure is selected to reset the figure to its "
                              "default pose. "
                              "</p>";

const char SelectorWhatsThis[] =
    "<p>"
    "This window is used to select and control the movement of the character by dragging  "
    "the mouse with the button selected. "
    "</p>"
    "<p>"
    "When a figure is selected, buttons that represent the bones that can be rotated will "
    "become visible. To activate the button, click on it. "
    "The activated button will light up, and the mouse can then be used to control the rotation "
    "of the bone's joint (i.e. elbow, knees, wrist etc.). "
    "</p>"
    "<p>"
    "The cursor provides a hint of the acceptable mouse movements. Holding the left mouse button to  "
    "drag will rotate a bone in the x and y rotation axes. Holding the Right Mouse button, or "
    "the Ctrl + left mouse, while draggin the mouse will rotate a bone in the x and z rotation axes. "
    "The exact application of these movements varies according to the bone selected. "
    "</p>"
    "<p>"
    "While using Kinetra to control the figure, all other view port tools and controls "
    "will continue to work without interference. "
    "</p>";

} // namespace

// The widgets are built before the connections at the end, because those use m_selector and
// m_resetButton as senders. A null pane is accepted; the later uses of m_pane check it too, since
// the QPointer also turns null if the pane is destroyed first.
CPoseEditor::CPoseEditor(Kinetra* pane, const QString& templateFile, QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_pane(pane), m_viewportMgr(MovanaViewports::viewportMgr()), m_templateFile(templateFile)
{
    if (name)
        setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(2);

    m_resetButton = new QPushButton(tr("Reset Pose"), this);
    m_resetButton->setFixedWidth(100);
    m_resetButton->setToolTip(tr("Reset the pose for the selected figure."));
    m_resetButton->setWhatsThis(QLatin1String(ResetWhatsThis));
    layout->addWidget(m_resetButton);

    m_selector = new CBoneSelector(m_templateFile, this);
    m_selector->setWhatsThis(QLatin1String(SelectorWhatsThis));
    // A static function, so the selector can ask for a bone's pin state without holding a pointer
    // to this editor.
    m_selector->setPinnedQuery(&CPoseEditor::isPinned);
    layout->addWidget(m_selector);

    buildHintRow(layout, LeftHorizontal, LeftVertical);
    buildHintRow(layout, RightHorizontal, RightVertical);
    layout->addStretch();
    loadHintIcons();

    connect(oxScene, &OxScene::sceneCleared, this, &CPoseEditor::sceneCleared);
    // These two belong together: the first sets m_busy for the length of a load and the second
    // clears it and catches up with the selection.
    connect(oxScene, &OxScene::sceneLoadStarting, this, &CPoseEditor::blockRefresh);
    connect(oxScene, &OxScene::sceneLoaded, this, &CPoseEditor::unblockRefresh);
    connect(oxScene, &OxScene::primarySelectionChanged, this, &CPoseEditor::primSelNode);
    connect(m_selector, &CBoneSelector::newSSelection, this, &CPoseEditor::newSSelect);
    connect(m_selector, &CBoneSelector::newMSelection, this, &CPoseEditor::newMSelect);
    connect(m_selector, &CBoneSelector::selNewTab, this, &CPoseEditor::selNewTab);
    connect(m_selector, &CBoneSelector::valueWillChange, this, &CPoseEditor::mouseRotIsActive);
    connect(m_selector, &CBoneSelector::valueDelta, this, &CPoseEditor::mouseRotMoved);
    connect(m_selector, &CBoneSelector::valueFinal, this, &CPoseEditor::mouseRotStopped);
    connect(m_selector, &CBoneSelector::chgPinState, this, &CPoseEditor::chgPinState);
    connect(m_selector, &CBoneSelector::horizMouseStr, this, &CPoseEditor::horizMouseStr);
    connect(m_selector, &CBoneSelector::vertMouseStr, this, &CPoseEditor::vertMouseStr);
    connect(m_selector, &CBoneSelector::resetRotValues, this, &CPoseEditor::resetCtrlValue);
    connect(m_selector, &CBoneSelector::resetMorfValues, this, &CPoseEditor::resetMCtrlValue);
    if (pane)
        connect(pane, &Kinetra::changeTemplates, this, &CPoseEditor::changeTemplates);
    connect(m_resetButton, &QPushButton::clicked, this, &CPoseEditor::resetFigrPose);
}

CPoseEditor::~CPoseEditor()
{
    // Closing the editor in mid-drag must still release the viewports; this does nothing when no
    // manipulation is open. An undo step still open is not accepted but goes with m_undoHold.
    endManipulation();
    if (g_currentEditor == this)
        g_currentEditor = nullptr;
}

CPoseEditor* CPoseEditor::current()
{
    return g_currentEditor;
}

void CPoseEditor::setCurrent(CPoseEditor* editor)
{
    g_currentEditor = editor;
}

bool CPoseEditor::isPinned(OxNode* node)
{
    const OxEasyPosingTool* tool = OxEasyPosingTool::current();
    return tool && tool->isBonePinned(node);
}

OxSkeleton* CPoseEditor::figure() const
{
    return m_figure;
}

// The hint value is the index into kHints, m_hintIcons and m_hintTexts alike, so a reordering of
// the enum has to be matched in the table. The labels are children of the editor, and the row
// passes to the editor's layout at the end.
void CPoseEditor::buildHintRow(QVBoxLayout* editorLayout, Hint horizontal, Hint vertical)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (Hint hint : {horizontal, vertical}) {
        auto* icon = new QLabel(this);
        icon->setFixedSize(32, 32);
        icon->setAlignment(Qt::AlignCenter);
        auto* text = new QLabel(tr(""), this);
        text->setAlignment(Qt::AlignCenter);
        text->setMargin(3);
        text->setFixedSize(60, 32);
        for (QLabel* label : {icon, text}) {
            label->setToolTip(tr(kHints[hint].toolTip));
            label->setWhatsThis(QLatin1String(kHints[hint].whatsThis));
            row->addWidget(label);
        }
        m_hintIcons[hint] = icon;
        m_hintTexts[hint] = text;
    }
    row->addStretch();
    editorLayout->addLayout(row);
}

void CPoseEditor::loadHintIcons()
{
    // Relies on the Hint values running from 0 to 3 without a gap, and on buildHintRow having
    // filled all four icons.
    for (int hint = LeftHorizontal; hint <= RightVertical; ++hint)
        m_hintIcons[hint]->setPixmap(KinetraStyle::customPixmap(kHints[hint].pixmap));
}

void CPoseEditor::changeEvent(QEvent* event)
{
    // The pixmaps come from KinetraStyle, so they are fetched again when the widget's style
    // changes.
    if (event->type() == QEvent::StyleChange)
        loadHintIcons();
    QWidget::changeEvent(event);
}

void CPoseEditor::selectBone(OxNode* node)
{
    if (node)
        m_selector->selectBone(node);
}

void CPoseEditor::setPinState(OxNode* node, bool pinned)
{
    m_selector->setPinState(node, pinned);
}

// Following the figure

void CPoseEditor::primSelNode(OxNode* node)
{
    // Drops selection signals caused by the editor's own calls or sent during a load;
    // unblockRefresh makes up for the latter.
    if (m_busy)
        return;
    // Three cases follow: a node with a skeleton shows that figure, a node without one only resets
    // the pane's template and keeps m_figure, and no node at all clears the figure.
    if (OxSkeleton* skeleton = node ? node->getSkeleton() : nullptr) {
        // Moving between bones of the figure already shown changes nothing here, which spares a
        // rebuild of the picture and the posing bodies.
        if (skeleton != m_figure)
            showFigure(skeleton->getLabel());
    } else if (node) {
        if (m_pane)
            m_pane->resetTemplate();
    } else if (m_figure) {
        figrSelChanged(QString());
    }
}

// Used when following the scene: a figure that is found is shown without touching the selection,
// so the bone the user picked stays selected.
void CPoseEditor::showFigure(const QString& label)
{
    takeFigure(label, false);
}

void CPoseEditor::figrSelChanged(const QString& label)
{
    takeFigure(label, true);
}

void CPoseEditor::takeFigure(const QString& label, bool selectIt)
{
    if (m_busy)
        return;
    // Held over the whole switch, since the selection calls below would otherwise come back
    // through primSelNode.
    m_busy = true;
    // An empty label and a label with no matching figure end the same way, in the branch that
    // clears the picture and deselects everything.
    m_figure = label.isEmpty() ? nullptr : oxScene->findSkeletonByLabel(label);
    if (m_figure) {
        m_selector->setFigure(m_figure);
        if (m_pane)
            m_pane->figureChanged(m_figure, oxScene->getPrimarySelection());
        m_figureLabel = m_figure->getLabel();
        // Forced because m_busy is already set here and would make the call return at once. It
        // clears m_busy on its way out, so anything added after it in this branch would run
        // unguarded.
        if (selectIt)
            selectInScene(m_figure, true);
        else if (OxEasyPosingTool* tool = OxEasyPosingTool::current())
            tool->rebuildBodies(m_figure);
    } else {
        m_selector->setFigure(nullptr);
        if (m_pane)
            m_pane->figureChanged(nullptr, nullptr);
        m_figureLabel.clear();
        oxScene->selectAllNodes(false);
    }
    m_busy = false;
}

void CPoseEditor::selectInScene(OxNode* node, bool forced)
{
    if (m_busy && !forced)
        return;
    m_busy = true;
    // Everything is deselected first so that the node ends up as the only selected one.
    oxScene->selectAllNodes(false);
    oxScene->selectNode(node, true);
    m_busy = false;
}

void CPoseEditor::deselectAll()
{
    if (m_busy)
        return;
    m_busy = true;
    oxScene->selectAllNodes(false);
    m_busy = false;
}

void CPoseEditor::sceneCleared()
{
    showFigure(QString());
}

void CPoseEditor::blockRefresh()
{
    // Until unblockRefresh this also holds back figrSelChanged and the scene selection made by
    // newSSelect, not just the incoming signals.
    m_busy = true;
}

void CPoseEditor::unblockRefresh()
{
    // The flag has to fall before the call below, which would otherwise return without showing the
    // loaded scene's figure.
    m_busy = false;
    primSelNode(oxScene->getPrimarySelection());
}

void CPoseEditor::changeTemplates(const QString& file)
{
    m_selector->loadTemplate(file);
    // The figure is set again after the load so that the new template is applied to it; with no
    // figure this passes null.
    m_selector->setFigure(m_figure);
}

// Bone and morph selection

void CPoseEditor::newSSelect(OxNode* node)
{
    if (node) {
        // The order X, Y, Z must match the delta order in mouseRotMoved, as both are indexed by
        // axis.
        m_rotations = {node->getXRotControl(), node->getYRotControl(), node->getZRotControl()};
        m_mode = RotationMode;
        // Not forced: while m_busy is set the scene's selection stays as it is, yet the mode and
        // channels above already point at the new bone.
        selectInScene(node, false);
        return;
    }
    m_rotations = {};
    m_mode = NoMode;
    deselectAll();
}

void CPoseEditor::newMSelect(OxMorph* morph)
{
    if (morph) {
        // Unlike a bone, a morph leaves the scene's selection and m_rotations alone; the mode
        // alone decides which of the two a drag drives.
        m_mode = MorphMode;
        m_morphValue = morph->getValueChannel();
        m_morphBase = m_morphValue ? m_morphValue->getValue() : 0.0f;
        return;
    }
    m_mode = NoMode;
    m_morphValue = nullptr;
}

void CPoseEditor::selNewTab(const QString& label)
{
    if (m_pane)
        m_pane->jumpToTemplate(label);
}

void CPoseEditor::setHintTexts(Hint left, const QString& leftText, Hint right, const QString& rightText)
{
    m_hintTexts[left]->setText(leftText);
    m_hintTexts[right]->setText(rightText);
}

void CPoseEditor::horizMouseStr(const QString& left, const QString& right)
{
    // Grouped by direction here but by button in the enum: the first text goes to slot 0 and the
    // second to slot 2, while vertMouseStr fills 1 and 3.
    setHintTexts(LeftHorizontal, left, RightHorizontal, right);
}

void CPoseEditor::vertMouseStr(const QString& left, const QString& right)
{
    setHintTexts(LeftVertical, left, RightVertical, right);
}

// Drags

void CPoseEditor::openStep()
{
    // The old hold is destroyed before the new one is made. Assigning directly would construct the
    // second while the first still exists.
    m_undoHold.reset();
    m_undoHold = std::make_unique<OxUndoStackHold>();
}

void CPoseEditor::acceptStep()
{
    if (!m_undoHold)
        return;
    m_undoHold->accept(UndoCaption);
    m_undoHold.reset();
}

// The manipulation is ended only by the editor that started it, so that a
// change of useMDS during a drag leaves the viewports balanced.
void CPoseEditor::startManipulation()
{
    if (!m_useMDS || !m_viewportMgr || m_manipulating)
        return;
    m_viewportMgr->startManipulation();
    m_manipulating = true;
}

void CPoseEditor::endManipulation()
{
    if (!m_manipulating)
        return;
    // Cleared even when the viewport manager is already gone, so the editor never stays marked as
    // manipulating.
    m_manipulating = false;
    if (m_viewportMgr)
        m_viewportMgr->endManipulation();
}

void CPoseEditor::mouseRotIsActive()
{
    // Opened before any value changes, so that the whole drag falls into one step. It is opened in
    // NoMode too, and mouseRotStopped closes it whatever the mode.
    openStep();
    if (m_mode == RotationMode) {
        // The bases are read afresh, because the channels may have changed since the bone was
        // picked.
        for (int axis = 0; axis < 3; ++axis)
            if (m_rotations[axis])
                m_bases[axis] = m_rotations[axis]->getValue();
        startManipulation();
        if (OxEasyPosingTool* tool = OxEasyPosingTool::current())
            tool->setExternallyManipulated(true);
    } else if (m_mode == MorphMode) {
        if (m_morphValue)
            m_morphBase = m_morphValue->getValue();
        startManipulation();
    }
}

void CPoseEditor::mouseRotMoved(int x, int y, int z)
{
    if (m_mode == RotationMode) {
        const int deltas[3] = {x, y, z};
        // Deltas count from the start of the drag, not from the last move, as the bases stay fixed
        // meanwhile. With a base of 10, moves of 5 and then 8 give 15 and then 18, not 23.
        for (int axis = 0; axis < 3; ++axis)
            if (m_rotations[axis] && deltas[axis] != 0)
                m_rotations[axis]->setValue(m_bases[axis] + float(deltas[axis]));
    } else if (m_mode == MorphMode && m_morphValue) {
        // Only the first component drives a morph, at a hundredth per unit: from a base of 0.2, an
        // x of 30 gives 0.5.
        m_morphValue->setValue(float(x) / 100.0f + m_morphBase);
    }
}

// The final deltas are ignored, because mouseRotMoved has already written the values.
void CPoseEditor::mouseRotStopped(int, int, int)
{
    acceptStep();
    if (m_mode == MorphMode) {
        endManipulation();
    } else if (m_mode == RotationMode) {
        endManipulation();
        if (OxEasyPosingTool* tool = OxEasyPosingTool::current())
            tool->setExternallyManipulated(false);
        // Read back from the channels rather than computed, so the bases match what the properties
        // really hold.
        for (int axis = 0; axis < 3; ++axis)
            if (m_rotations[axis])
                m_bases[axis] = m_rotations[axis]->getValue();
    }
}

// Resets

void CPoseEditor::resetCtrlValue()
{
    // Resets the current bone only, to zero rather than to the channels' default values. The bases
    // follow so that they agree with the new values.
    openStep();
    for (int axis = 0; axis < 3; ++axis) {
        if (!m_rotations[axis])
            continue;
        m_rotations[axis]->setValue(0.0f);
        m_bases[axis] = 0.0f;
    }
    acceptStep();
}

void CPoseEditor::resetMCtrlValue()
{
    openStep();
    if (m_morphValue) {
        // A morph goes back to its own default, which need not be zero, and the base is then read
        // back from the channel.
        m_morphValue->setValue(m_morphValue->getDefaultValue());
        m_morphBase = m_morphValue->getValue();
    }
    acceptStep();
}

void CPoseEditor::resetFigrPose()
{
    if (!m_figure)
        return;
    const OxActionMgr* actions = oxApp ? oxApp->getActionMgr() : nullptr;
    // The application's action is triggered before the step below is opened, so its work lies
    // outside that step. Without the application, its action manager or the action, the morphs are
    // still reset.
    if (QAction* restore = actions ? actions->findAction(QStringLiteral("OxRestoreFigurePoseAction")) : nullptr)
        restore->activate(QAction::Trigger);
    openStep();
    // Covers the morphs that have a point in the loaded template, not every morph of the figure;
    // points without a morph or value channel are skipped.
    for (const CMSelPointData& point : m_selector->morphPoints())
        if (OxFloatProperty* value = point.morph ? point.morph->getValueChannel() : nullptr)
            value->setValue(value->getDefaultValue());
    acceptStep();
}

// Pins

void CPoseEditor::pinBtnPressd()
{
    m_selector->togglePinOfCurrent();
}

void CPoseEditor::chgPinState(OxNode* node, bool nuState)
{
    // Carries a pin from the picture to the posing tool; setPinState is the way back. Without a
    // tool the change goes no further than the picture.
    if (OxEasyPosingTool* tool = OxEasyPosingTool::current())
        tool->setBonePinned(node, nuState);
}
