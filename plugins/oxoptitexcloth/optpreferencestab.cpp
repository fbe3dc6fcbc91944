/*
 * Edits two kinds of cloth settings that differ in reach and storage. Garment settings go to the
 * items the pane's affect mode selects and live only in those items, so refreshSelected reloads
 * the controls on each selection change and shows a mixed state where items disagree. Simulation
 * settings go to all cloth in the scene or are read from the controls through getters, and user
 * edits to the drape mode, time step, iterations and sub-frames are also stored as application
 * settings. Controls are filled before their signals are connected, or with signals blocked,
 * because a change signal is taken as an edit and written to the items.
 */
#include "optpreferencestab.h"

#include "cclothmodel.h"
#include "cshape.h"
#include "csimparams.h"
#include "optclothnodedata.h"
#include "optclothpane.h"
#include "optclothsettings.h"
#include "optclothwidgets.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxfiledialog.h"
#include "oxfloatslider.h"
#include "oxintslider.h"
#include "oxmainwindow.h"
#include "oxq3buttongroup.h"
#include "oxscene.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace OptClothWidgets;

namespace {

// Shown in the cache path field when the items' folders differ. It is compared against before a
// path is applied, so it never becomes a folder through AnimCachePathChanged.
const QString MultiplePlaceholder = QStringLiteral("<Multiple>");

constexpr float kDefaultCollisionTolerance = 0.2f;
constexpr float kDefaultTimeStep = 0.01f;
// With the default time step, 50 iterations simulate 50 * 0.01 = 0.5 seconds.
constexpr int kDefaultIterations = 50;
constexpr int kDefaultSubFrames = 6;

// A check box that shows the mixed state until the user clicks it.
QCheckBox* addMixedCheckBox(QLayout* layout, const QString& text, const char* name)
{
    auto* box = named(new QCheckBox(text), name);
    layout->addWidget(box);
    return box;
}

// Callers that only display a state block the box's signals first; the watcher ignores the mixed
// state in any case.
void showMixed(QCheckBox* box)
{
    box->setTristate(true);
    box->setCheckState(Qt::PartiallyChecked);
}

// Ends the two-state way round: with tristate off, the user's clicks switch between on and off and
// cannot bring the mixed state back. Unless signals are blocked, a change of state here counts as
// an edit and is applied.
void showChecked(QCheckBox* box, bool on)
{
    box->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    box->setTristate(false);
}

// Pressure counts as 0 while its flag is clear.
float effectivePressure(const CSimParams& params)
{
    return (params.Flags & CSimParams::FlagPressure) ? params.InternalPressure : 0.0f;
}

// Leaves the other bits alone: with Flags 5 (binary 101) and flag 4, off gives 1 and on gives 5
// again.
void setFlagBit(CSimParams& params, unsigned flag, bool on)
{
    params.Flags = on ? (params.Flags | flag) : (params.Flags & ~flag);
}

// Null in gives null out, so callers need a single check for both a missing item and an item
// without a garment set.
CSimParams* garmentParamsOf(const OptClothNodeData* item)
{
    return item ? item->getGarmentParams() : nullptr;
}

} // namespace

// The order matters: the builders create the controls and load stored values, then the signals are
// connected, and last the current drape mode and selection are applied. Connecting earlier would
// write the loaded values back as if the user had edited them.
OptPreferencesTab::OptPreferencesTab(OptClothPane* pane) : QScrollArea(pane), m_pane(pane)
{
    setObjectName(QStringLiteral("clothPanePreferencesTab"));
    QVBoxLayout* layout = makeScrollContents(this, "OptPrefsTabScrollContents");
    // Both builders get the contents widget and take its layout back with a cast to QVBoxLayout,
    // so that widget must keep the vertical layout made above.
    buildGarmentSettings(layout->parentWidget());
    buildSimulationSettings(layout->parentWidget());
    layout->addWidget(new QWidget, 100);

    // Routes a box's state to a bool slot and swallows the mixed state. Qt steps a tristate box
    // from partially checked to checked, so the first click on a mixed box turns the flag on for
    // all affected items; tristate is then dropped and the next click turns it off.
    const auto watchCheckBox = [this](QCheckBox* box, void (OptPreferencesTab::*slot)(bool)) {
        // A click on the mixed state gives a plain state, which applies.
        connect(box, &QCheckBox::stateChanged, this, [this, box, slot](int state) {
            if (state == Qt::PartiallyChecked)
                return;
            box->setTristate(false);
            (this->*slot)(state == Qt::Checked);
        });
    };
    watchCheckBox(m_selfIntersection, &OptPreferencesTab::selfIntersectionChanged);
    watchCheckBox(m_faceBodyIntersection, &OptPreferencesTab::faceBodyIntersectionChanged);
    // A switch of solver toggles two buttons, so the slot can run twice; it ignores the signal's
    // argument and looks at which button is checked.
    for (QRadioButton* solver : {m_hybrid, m_implicit, m_explicit})
        connect(solver, &QRadioButton::toggled, this, &OptPreferencesTab::solverChanged);
    connect(m_sequential, &QRadioButton::toggled, this, &OptPreferencesTab::sequentialModeChanged);
    connect(m_concurrent, &QRadioButton::toggled, this, &OptPreferencesTab::concurrentModeChanged);
    connect(m_collisionTolerance, &OxFloatSlider::valueChanged, this, &OptPreferencesTab::collisionChanged);
    connect(m_pressure, &OxFloatSlider::valueChanged, this, &OptPreferencesTab::pressureChanged);
    connect(m_timeStep, &OxFloatSlider::valueChanged, this, &OptPreferencesTab::timeStepChanged);
    connect(m_iterations, &OxIntSlider::valueChanged, this, &OptPreferencesTab::iterationsChanged);
    connect(m_subFrames, &OxIntSlider::valueChanged, this, &OptPreferencesTab::SubFramesChanged);
    connect(m_cacheFolder, &QLineEdit::editingFinished, this, &OptPreferencesTab::AnimCachePathChanged);
    connect(m_cacheBrowse, &QPushButton::clicked, this, &OptPreferencesTab::AnimCacheBrowseBtnClicked);
    if (oxScene)
        connect(oxScene, &OxScene::nodeSelectionListChanged, this, &OptPreferencesTab::refreshSelected);
    connect(pane, &OptClothPane::drapeModeChanged, this, &OptPreferencesTab::drapeModeChanged);
    // The connections report later changes only, so the present mode and selection are applied
    // once by hand.
    drapeModeChanged(pane->getDrapeMode());
    refreshSelected();
}

// Creates the per-item controls without values; refreshSelected fills them at the end of the
// constructor. The restore button is connected here because it is not kept as a member.
void OptPreferencesTab::buildGarmentSettings(QWidget* contents)
{
    auto* layout = static_cast<QVBoxLayout*>(contents->layout());
    m_garmentGroup = addGroup(layout, tr("Garment Settings"), "OptPrefsPerNodeGroup");
    QLayout* column = m_garmentGroup->layout();
    m_selfIntersection = addMixedCheckBox(column, tr("Self Intersection"), "OptPrefsUseSelfIntersectionChkBox");
    m_faceBodyIntersection = addMixedCheckBox(column, tr("Face-Body Intersection"), "OptPrefsUseFaceBodyIntersectionChkBox");
    m_collisionTolerance = addFloatSlider(column, tr("Collision Tolerance (cm)"), "OptPrefsCollisionTolSlider", 0, 10, 0.01f);
    m_pressure = addFloatSlider(column, tr("Internal Pressure"), "OptPrefsPressureSlider", 0, 100, 0.01f);

    QVBoxLayout* cache = addSubGroup(column, "OptPrefsAnimCacheGroup", &m_cacheGroup);
    cache->addWidget(named(new QLabel(tr("Animation Cache Path:")), "OptPrefsAnimCachePathLabel"));
    auto* row = named(new QWidget, "OptPrefsAvailableCacheHBox");
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(layoutSpacing());
    m_cacheFolder = named(new QLineEdit, "OptPrefsAnimCachePathEdit");
    m_cacheBrowse = named(new QPushButton(QStringLiteral("...")), "OptPrefsAnimCacheBrowseButton");
    rowLayout->addWidget(m_cacheFolder);
    rowLayout->addWidget(m_cacheBrowse);
    cache->addWidget(row);

    auto* restore = named(new QPushButton(tr("Restore Defaults")), "OptPrefsPerNodeRestoreDefaultsButton");
    column->addWidget(restore);
    connect(restore, &QPushButton::clicked, this, &OptPreferencesTab::setPerNodeDefaults);

    registerHelp(m_selfIntersection, tr("Self Intersection"), tr("Keeps the cloth from passing through itself."));
    registerHelp(m_faceBodyIntersection, tr("Face-Body Intersection"),
                 tr("Keeps the cloth's faces from passing through the items it collides with."));
    registerHelp(m_collisionTolerance, tr("Collision Tolerance"),
                 tr("How far, in centimetres, the cloth stays off the items it collides with."));
    registerHelp(m_pressure, tr("Internal Pressure"), tr("Inflates closed garments; 0 for none."));
    registerHelp(m_cacheFolder, tr("Animation Cache Path"),
                 tr("The folder the animated drape is saved in; empty for the scene file's folder."));
    registerHelp(m_cacheBrowse, tr("Animation Cache Path"), tr("Chooses the folder of the animated drape."));
    registerHelp(restore, tr("Restore Defaults"), tr("Gives the garment settings their default values."));
}

// Creates the scene-wide controls and gives them their stored values, or the defaults where no
// value is stored. The group's time step, iterations and solver are pushed to the garments by
// direct calls, since no change signal is connected yet.
void OptPreferencesTab::buildSimulationSettings(QWidget* contents)
{
    using namespace OptClothSettings;
    const OxAppSettings settings(Group);
    auto* layout = static_cast<QVBoxLayout*>(contents->layout());
    QGroupBox* group = addGroup(layout, tr("Simulation Settings"), "OptPrefsGlobalGroup");
    QLayout* column = group->layout();

    auto* solvers = new OxQ3ButtonGroup(tr("Solver Type"), Qt::Vertical);
    m_hybrid = named(new QRadioButton(tr("Hybrid")), "HybridSolver");
    m_implicit = named(new QRadioButton(tr("Implicit")), "ImplicitSolver");
    m_explicit = named(new QRadioButton(tr("Explicit")), "ExplicitSolver");
    solvers->addButton(m_hybrid, CSimParams::SolverHybrid);
    solvers->addButton(m_implicit, CSimParams::SolverImplicit);
    solvers->addButton(m_explicit, CSimParams::SolverExplicit);
    column->addWidget(solvers);
    // The solver is not read from the settings: each new tab starts with Implicit.
    m_implicit->setChecked(true);
    solverChanged();
    // Hidden but still in use: solverChanged reads the solver type from these buttons, so they
    // must exist and one must stay checked.
    solvers->hide();

    auto* drapeModes = named(new OxQ3ButtonGroup(tr("Multi-Item Drape Mode"), Qt::Vertical), "OptPrefsMultiItemDrapeGroup");
    m_sequential = named(new QRadioButton(tr("Sequential")), "OptPrefsSequentialDrapeBtn");
    m_concurrent = named(new QRadioButton(tr("Concurrent")), "OptPrefsConcurrentDrapeBtn");
    drapeModes->addButton(m_sequential);
    drapeModes->addButton(m_concurrent);
    column->addWidget(drapeModes);
    // The starting mode comes from the sequential key alone, and Concurrent is chosen when nothing
    // is stored.
    const bool sequential = settings.getBoolValue(IsSequentialDrapeKey, false);
    (sequential ? m_sequential : m_concurrent)->setChecked(true);

    QVBoxLayout* singleFrame = addSubGroup(column, "OptPrefsSingleFrameTimeGroup", &m_singleFrameGroup);
    m_timeStep = addFloatSlider(singleFrame, tr("Time Step (sec)"), "OptPrefsTimeStepSlider", 0, 1, 0.001f);
    m_iterations = addIntSlider(singleFrame, tr("Iterations"), "OptPrefsIterationsSlider", 1, 1000);
    QVBoxLayout* animated = addSubGroup(column, "OptPrefsAnimatedTimeGroup", &m_animatedGroup);
    m_subFrames = addIntSlider(animated, tr("Animation Sub-frames"), "OptPrefsSubFramesSlider", 1, 100);
    m_timeStep->setValue(settings.getFloatValue(TimeStepKey, kDefaultTimeStep));
    applyTimeStep();
    m_iterations->setValue(settings.getIntValue(IterationsKey, kDefaultIterations));
    applyIterations();
    // Sub-frames have no apply step because they are not written to the garment sets; getSubFrames
    // hands them out on request.
    m_subFrames->setValue(settings.getIntValue(AnimSubFramesKey, kDefaultSubFrames));

    auto* restore = named(new QPushButton(tr("Restore Defaults")), "OptPrefsGlobalRestoreDefaultsButton");
    column->addWidget(restore);
    connect(restore, &QPushButton::clicked, this, &OptPreferencesTab::setGlobalDefaults);

    registerHelp(m_sequential, tr("Sequential"), tr("Drapes the cloth items one after another, in layer order."));
    registerHelp(m_concurrent, tr("Concurrent"), tr("Drapes every cloth item at once."));
    registerHelp(m_timeStep, tr("Time Step"), tr("The simulated time of one iteration of a single-frame drape, in seconds."));
    registerHelp(m_iterations, tr("Iterations"), tr("How many steps a single-frame drape simulates."));
    registerHelp(m_subFrames, tr("Animation Sub-frames"), tr("How many steps an animated drape simulates per frame."));
    registerHelp(restore, tr("Restore Defaults"), tr("Gives the simulation settings their default values."));
}

bool OptPreferencesTab::isSequentialDrape() const
{
    return m_sequential->isChecked();
}

int OptPreferencesTab::getIterations() const
{
    return m_iterations->getValue();
}

// Returns false and leaves `subFrames` untouched while there is no slider; the caller's own value
// then stands.
bool OptPreferencesTab::getSubFrames(int& subFrames) const
{
    if (!m_subFrames)
        return false;
    subFrames = m_subFrames->getValue();
    return true;
}

// Writes the solver, time step and iterations again to all cloth now in the scene, which also
// covers items added since the controls last changed.
void OptPreferencesTab::applyGlobalSettings()
{
    // What a script set on the sliders drapes, but only the user's own
    // edits in the pane become preferences.
    solverChanged();
    applyTimeStep();
    applyIterations();
}

// With `everyItem` the selection plays no part; otherwise the pane's affect mode decides. The list
// is gathered anew on each call, so it follows the selection as it is now.
QList<OptClothNodeData*> OptPreferencesTab::affectedItems(bool everyItem) const
{
    QList<OptClothNodeData*> items;
    m_pane->getAffectedItems(items, everyItem ? OptClothPane::AllClothInScene : m_pane->getAffectMode());
    return items;
}

// The pointers lead to the items' live sets, so a write through them changes the garment at once.
// Items without a set are left out, so positions here need not match those in affectedItems;
// pressureChanged walks the items instead because it needs both.
QList<CSimParams*> OptPreferencesTab::garmentParams(bool everyItem) const
{
    QList<CSimParams*> sets;
    for (const OptClothNodeData* item : affectedItems(everyItem))
        if (CSimParams* params = garmentParamsOf(item))
            sets.append(params);
    return sets;
}

// Shows the first affected item's values, then compares the others with it and marks each control
// that differs as mixed. With nothing affected, the group is cleared and disabled.
void OptPreferencesTab::refreshSelected()
{
    const QList<OptClothNodeData*> items = affectedItems(false);
    if (items.isEmpty()) {
        setPerNodeEnabled(false);
        return;
    }
    m_garmentGroup->setEnabled(true);
    // Without the block, showing the first item's values would run the change slots and copy them
    // over the other affected items.
    blockPerNodeSignals(true);
    const CSimParams* first = garmentParamsOf(items.first());
    m_cacheFolder->setText(items.first()->getCacheFolder());
    if (first) {
        showChecked(m_selfIntersection, first->Flags & CSimParams::FlagSelfIntersection);
        showChecked(m_faceBodyIntersection, first->Flags & CSimParams::FlagFaceBody);
        // The mixed mark may remain from the previous selection, so it is cleared before the
        // comparison below sets it again where needed.
        m_collisionTolerance->setIndeterminate(false);
        m_collisionTolerance->setValue(first->CollisionTolerance);
        m_pressure->setIndeterminate(false);
        m_pressure->setValue(effectivePressure(*first));
        // Compares one bit only, so a difference in another flag does not matter. Once a box is
        // mixed it stays mixed: with on, off, on the second item marks it and the third cannot
        // undo that.
        const auto mixIfDiffers = [first](QCheckBox* box, const CSimParams& params, unsigned flag) {
            if (box->checkState() != Qt::PartiallyChecked && (params.Flags & flag) != (first->Flags & flag))
                showMixed(box);
        };
        for (const OptClothNodeData* item : items.mid(1)) {
            const CSimParams* params = garmentParamsOf(item);
            if (!params)
                continue;
            mixIfDiffers(m_selfIntersection, *params, CSimParams::FlagSelfIntersection);
            mixIfDiffers(m_faceBodyIntersection, *params, CSimParams::FlagFaceBody);
            if (params->CollisionTolerance != first->CollisionTolerance)
                m_collisionTolerance->setIndeterminate(true);
            // Compares what takes effect, not the stored number: a set holding 5 with its flag
            // clear counts as 0 and so agrees with a set whose pressure is 0.
            if (effectivePressure(*params) != effectivePressure(*first))
                m_pressure->setIndeterminate(true);
            // The first differing folder puts the placeholder in the field; after that the
            // remaining items need no comparison.
            if (m_cacheFolder->text() != MultiplePlaceholder && item->getCacheFolder() != items.first()->getCacheFolder())
                m_cacheFolder->setText(MultiplePlaceholder);
        }
    }
    blockPerNodeSignals(false);
}

// Switching off also empties the controls, so the disabled group does not go on showing values of
// an item no longer affected. Switching on only enables the group and leaves the values to the
// caller.
void OptPreferencesTab::setPerNodeEnabled(bool on)
{
    if (!on) {
        blockPerNodeSignals(true);
        showChecked(m_selfIntersection, false);
        showChecked(m_faceBodyIntersection, false);
        m_collisionTolerance->setValue(0);
        m_pressure->setValue(0);
        m_cacheFolder->clear();
        blockPerNodeSignals(false);
    }
    m_garmentGroup->setEnabled(on);
}

// The block does not nest: a call with false lifts it at once, however many calls with true came
// before. A method that blocks must therefore not call another that unblocks while it still relies
// on the block.
void OptPreferencesTab::blockPerNodeSignals(bool block)
{
    for (QObject* control : std::initializer_list<QObject*>{m_selfIntersection, m_faceBodyIntersection, m_collisionTolerance,
                                                            m_pressure, m_cacheFolder})
        control->blockSignals(block);
}

void OptPreferencesTab::drapeModeChanged(int mode)
{
    // Any other mode leaves both groups as they were.
    if (mode != OptClothPane::SingleFrameDrape && mode != OptClothPane::AnimatedDrape)
        return;
    m_singleFrameGroup->setEnabled(mode == OptClothPane::SingleFrameDrape);
    m_animatedGroup->setEnabled(mode == OptClothPane::AnimatedDrape);
}

// A switch of mode toggles both radio buttons, so this slot and concurrentModeChanged each store
// their own key, one true and the other false.
void OptPreferencesTab::sequentialModeChanged(bool on)
{
    OxAppSettings(OptClothSettings::Group).setBoolValue(OptClothSettings::IsSequentialDrapeKey, on);
}

void OptPreferencesTab::concurrentModeChanged(bool on)
{
    OxAppSettings(OptClothSettings::Group).setBoolValue(OptClothSettings::IsConcurrentDrapeKey, on);
}

// Reaches the affected items only, and changes one bit in each set, so items that differ in other
// flags keep their differences.
void OptPreferencesTab::setFlag(unsigned flag, bool on)
{
    for (CSimParams* params : garmentParams(false))
        setFlagBit(*params, flag, on);
}

void OptPreferencesTab::selfIntersectionChanged(bool on)
{
    setFlag(CSimParams::FlagSelfIntersection, on);
}

void OptPreferencesTab::faceBodyIntersectionChanged(bool on)
{
    setFlag(CSimParams::FlagFaceBody, on);
}

void OptPreferencesTab::collisionChanged()
{
    const float tolerance = m_collisionTolerance->getValue();
    // After this edit the affected garments share one tolerance, so the mixed mark no longer
    // holds.
    m_collisionTolerance->setIndeterminate(false);
    for (CSimParams* params : garmentParams(false))
        params->CollisionTolerance = tolerance;
}

// Keeps flag and amount in step: 2.5 sets the flag and stores 2.5, while 0 clears the flag and
// stores 0. The flag has to follow the value because effectivePressure reads a set with a clear
// flag as 0.
void OptPreferencesTab::pressureChanged()
{
    const float pressure = m_pressure->getValue();
    m_pressure->setIndeterminate(false);
    for (OptClothNodeData* item : affectedItems(false)) {
        CSimParams* params = garmentParamsOf(item);
        if (!params)
            continue;
        setFlagBit(*params, CSimParams::FlagPressure, pressure != 0);
        setPressureFlag(item, pressure != 0);
        params->InternalPressure = pressure;
    }
}

// The meshes of the garment's sub-shapes carry parameters of their own, so the flag is repeated in
// each of them. A garment without a cloth model has no meshes to update, and sub-shapes without a
// mesh are passed over.
void OptPreferencesTab::setPressureFlag(OptClothNodeData* garment, bool on)
{
    CClothModel* model = garment->getClothModel();
    if (!model)
        return;
    for (int i = 0; i < model->SubShapeCount(); ++i)
        if (CMesh3d* mesh = model->SubShape(i)->Mesh())
            setFlagBit(mesh->Params(), CSimParams::FlagPressure, on);
}

// The user's path: apply, then store. Code that must not change the stored preference calls
// applyTimeStep alone; the iterations are split the same way.
void OptPreferencesTab::timeStepChanged()
{
    applyTimeStep();
    OxAppSettings(OptClothSettings::Group).setFloatValue(OptClothSettings::TimeStepKey, m_timeStep->getValue());
}

// Goes to all cloth in the scene whatever is selected, unlike the garment settings.
void OptPreferencesTab::applyTimeStep()
{
    const float timeStep = m_timeStep->getValue();
    for (CSimParams* params : garmentParams(true))
        params->TimeStep = timeStep;
}

void OptPreferencesTab::iterationsChanged()
{
    applyIterations();
    OxAppSettings(OptClothSettings::Group).setIntValue(OptClothSettings::IterationsKey, m_iterations->getValue());
}

void OptPreferencesTab::applyIterations()
{
    const int iterations = m_iterations->getValue();
    for (CSimParams* params : garmentParams(true))
        params->Iterations = iterations;
}

void OptPreferencesTab::solverChanged()
{
    // 0 stands for no button checked, in which case the garments keep the solver they have.
    int solver = 0;
    if (m_hybrid->isChecked())
        solver = CSimParams::SolverHybrid;
    else if (m_implicit->isChecked())
        solver = CSimParams::SolverImplicit;
    else if (m_explicit->isChecked())
        solver = CSimParams::SolverExplicit;
    if (solver == 0)
        return;
    for (CSimParams* params : garmentParams(true))
        params->SolverType = solver;
}

void OptPreferencesTab::SubFramesChanged()
{
    OxAppSettings(OptClothSettings::Group).setIntValue(OptClothSettings::AnimSubFramesKey, m_subFrames->getValue());
}

// QLineEdit reports the end of editing on Enter and also when the field loses focus, so merely
// tabbing through a mixed field gets here. The check keeps the placeholder from replacing the
// items' differing folders.
void OptPreferencesTab::AnimCachePathChanged()
{
    if (m_cacheFolder->text() != MultiplePlaceholder)
        applyCachePath(m_cacheFolder->text());
}

// An empty folder is passed on like any other, which is how the defaults clear the path.
void OptPreferencesTab::applyCachePath(const QString& folder)
{
    for (OptClothNodeData* item : affectedItems(false))
        item->setCacheFolder(folder);
}

void OptPreferencesTab::AnimCacheBrowseBtnClicked()
{
    // The file dialog has no room for the prompt "Choose a directory the
    // where animation cache should be saved.": the caption says what it is for.
    const QString folder = OxFileDialog::getExistingDirectory(oxApp ? oxApp->getInterface() : nullptr,
                                                              tr("Animation Cache Path Dialog"), m_cacheFolder->text());
    // The dialog returns an empty string when cancelled; the field and the items then stay
    // unchanged.
    if (folder.isEmpty())
        return;
    m_cacheFolder->setText(folder);
    // Setting the text from code does not emit editingFinished, so the folder is applied directly.
    applyCachePath(folder);
}

// Resets the controls, then calls the slots by hand, so garments and stored settings receive the
// defaults even where a control already showed its default and had no change to report. A slot may
// run twice, which does no more than write the same value again.
void OptPreferencesTab::setGlobalDefaults()
{
    m_implicit->setChecked(true);
    m_sequential->setChecked(false);
    m_concurrent->setChecked(true);
    m_timeStep->setValue(kDefaultTimeStep);
    m_iterations->setValue(kDefaultIterations);
    m_subFrames->setValue(kDefaultSubFrames);
    // The radio buttons store their keys when they toggle; these may not have.
    sequentialModeChanged(false);
    concurrentModeChanged(true);
    solverChanged();
    timeStepChanged();
    iterationsChanged();
    SubFramesChanged();
}

// Works through the same slots as user edits, so only the affected items change. The check boxes
// have no direct call: a box that changes state, mixed included, applies itself through its
// signal, and one that already shows the default has nothing to change.
void OptPreferencesTab::setPerNodeDefaults()
{
    showChecked(m_selfIntersection, false);
    showChecked(m_faceBodyIntersection, true);
    // The value alone is not enough to decide: a mixed slider may happen to hold 0.2 while some
    // garments have another tolerance, so a mixed slider is always restored. The slot is then
    // called directly and does not depend on setValue reporting a change.
    const auto restore = [this](OxFloatSlider* slider, float value, void (OptPreferencesTab::*slot)()) {
        if (slider->isIndeterminate() || slider->getValue() != value) {
            slider->setValue(value);
            (this->*slot)();
        }
    };
    restore(m_collisionTolerance, kDefaultCollisionTolerance, &OptPreferencesTab::collisionChanged);
    restore(m_pressure, 0.0f, &OptPreferencesTab::pressureChanged);
    m_cacheFolder->clear();
    // Clearing from code does not end an edit as far as QLineEdit is concerned, so the slot is
    // called by hand. The field is empty by now, so a placeholder that stood there cannot stop the
    // reset.
    AnimCachePathChanged();
}
