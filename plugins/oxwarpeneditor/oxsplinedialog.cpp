/*
 * Lets the user pick a zone by name and hands the view a raw pointer to that zone's own spline, so
 * that mouse edits change the scene's data directly. A copy taken when the zone is chosen,
 * m_start, feeds Undo All and cancelling, while Undo Last takes the backup that the view makes at
 * each mouse press. Scene signals refill the zone list. Because the view does not own the spline,
 * its pointer has to be cleared before the zone goes away.
 */
#include "oxsplinedialog.h"

#include "oxhelpmgr.h"
#include "oxnode.h"
#include "oxq3buttongroup.h"
#include "oxscene.h"
#include "oxsplineview.h"
#include "oxstyle.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenzone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListIterator>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>

namespace {

// The zone a selected node stands for: itself, or its deformer's zone.
OxWarpenZone* zoneOf(OxNode* node)
{
    if (auto* zone = qobject_cast<OxWarpenZone*>(node))
        return zone;
    // A base can be without a deformer, in which case it stands for no zone.
    if (auto* base = qobject_cast<OxWarpenBase*>(node))
        return base->getWarpen() ? base->getWarpen()->getZone() : nullptr;
    if (auto* warpen = qobject_cast<OxWarpen*>(node))
        return warpen->getZone();
    return nullptr;
}

} // namespace

OxSplineDialog::OxSplineDialog(QWidget* parent)
    : OxBasicDialog(parent, QStringLiteral("Spline Editor")), m_zones(new QComboBox(this)),
      m_action(new OxQ3ButtonGroup(tr("Action:"), Qt::Vertical, this)), m_view(new OxSplineView(this)),
      m_undoLast(new QPushButton(tr("Undo Last"), this)), m_undoAll(new QPushButton(tr("Undo All"), this)),
      m_showGrid(new QCheckBox(tr("Show &Grid"), this))
{
    setWindowTitle(tr("Warpen Spline Editor"));
    const int metric = OxStyle::customMetric(OxStyle::MarginMetric);
    auto* grid = new QGridLayout;
    grid->setSpacing(metric);
    auto* label = new QLabel(tr("Warpener Field :"), this);
    // At most the style's label size, yet never shorter than its text.
    label->setMaximumSize(qMax(OxStyle::customMetric(OxStyle::PaneTitleMetric), label->sizeHint().width()),
                          qMax(OxStyle::customMetric(OxStyle::RowHeightMetric), label->sizeHint().height()));
    grid->addWidget(label, 0, 0);
    m_zones->setObjectName(QStringLiteral("WarpenSplineSelectZone"));
    grid->addWidget(m_zones, 0, 1, 1, 2);
    m_action->setObjectName(QStringLiteral("WarpenSplineAction"));
    // On the layout: the group box keeps its own margins for the title.
    m_action->layout()->setContentsMargins(5, 5, 5, 5);
    // The loop index becomes the button id and must equal the OxSplineView mode, so both arrays
    // keep the order move 0, insert 1, delete 2.
    const char* modes[] = {QT_TR_NOOP("&Move"), QT_TR_NOOP("&Insert"), QT_TR_NOOP("Delete")};
    void (OxSplineDialog::*modeSlots[])() = {&OxSplineDialog::onSelectPoint, &OxSplineDialog::onInsertPoint,
                                             &OxSplineDialog::onDeletePoint};
    for (int id = 0; id < 3; ++id) {
        auto* radio = new QRadioButton(tr(modes[id]), m_action);
        m_action->addButton(radio, id);
        // The pressed signal comes from the user's click and not from setCheckedId, which is why
        // the constructor also sets the view's mode by hand further down.
        connect(radio, &QRadioButton::pressed, this, modeSlots[id]);
    }
    grid->addWidget(m_action, 1, 0);
    m_view->setObjectName(QStringLiteral("WarpenSplineEditor"));
    m_view->setMinimumWidth(300);
    // The view spans rows 1 to 7 beside the controls, and the spacer in row 7 takes up the spare
    // height.
    grid->addWidget(m_view, 1, 1, 7, 2);
    m_undoLast->setObjectName(QStringLiteral("WarpenSplineUndo"));
    grid->addWidget(m_undoLast, 4, 0);
    m_undoAll->setObjectName(QStringLiteral("WarpenSplineUndoAll"));
    grid->addWidget(m_undoAll, 5, 0);
    m_showGrid->setObjectName(QStringLiteral("WarpenSplineShowGrid"));
    // Checked before the toggled signal is connected: onGrid flips the view's flag, which already
    // starts as true, so a call here would turn the grid off.
    m_showGrid->setChecked(true);
    grid->addWidget(m_showGrid, 6, 0);
    grid->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0);
    addLayout(grid, 1);

    OxHelpMgr::setWidgetHelp(m_zones, tr("Warpener Field"), tr("The Warpener zone whose falloff spline you edit."));
    OxHelpMgr::setWidgetHelp(m_undoLast, tr("Undo Last"), tr("Takes back the last change made with the mouse."));
    OxHelpMgr::setWidgetHelp(m_undoAll, tr("Undo All"), tr("Restores the spline as it was when the zone was chosen."));
    OxHelpMgr::setWidgetHelp(m_showGrid, tr("Show Grid"), tr("Shows or hides the grid behind the spline."));
    OxHelpMgr::setWidgetHelp(m_action, tr("Action"), tr("What a click on the spline does: move, insert or delete a point."));

    // The activated signal reports user choices alone, so refilling the list or setting its index
    // in code does not switch the edited zone.
    connect(m_zones, QOverload<int>::of(&QComboBox::activated), this, &OxSplineDialog::onSelectionChanged);
    connect(m_undoLast, &QPushButton::pressed, this, &OxSplineDialog::undoLast);
    connect(m_undoAll, &QPushButton::pressed, this, &OxSplineDialog::undoAll);
    connect(m_showGrid, &QCheckBox::toggled, this, &OxSplineDialog::onGrid);
    connect(m_view, &OxSplineView::splineChanged, this, &OxSplineDialog::onSplineChanged);
    if (oxScene) {
        connect(oxScene, &OxScene::nodeAdded, this, &OxSplineDialog::onAddedNode);
        connect(oxScene, &OxScene::nodeRemoved, this, &OxSplineDialog::onRemovedNode);
        connect(oxScene, &OxScene::sceneCleared, this, &OxSplineDialog::onSceneCleared);
    }

    m_action->setCheckedId(OxSplineView::MoveMode);
    m_view->setMode(OxSplineView::MoveMode);
    // The list has to be filled first, since chooseInitialZone looks up the zone's name in it.
    refillZoneList();
    chooseInitialZone();
    resize(minimumSizeHint());
}

OxSplineDialog::~OxSplineDialog() = default;

void OxSplineDialog::onSelectPoint()
{
    m_view->setMode(OxSplineView::MoveMode);
}

void OxSplineDialog::onInsertPoint()
{
    m_view->setMode(OxSplineView::InsertMode);
}

void OxSplineDialog::onDeletePoint()
{
    m_view->setMode(OxSplineView::DeleteMode);
}

void OxSplineDialog::onGrid()
{
    // Flips the view's flag without passing the check box state; the two agree because both start
    // switched on.
    m_view->onGrid();
}

void OxSplineDialog::refillZoneList()
{
    m_zones->clear();
    if (!oxScene)
        return;
    for (OxNode* node : oxScene->getNodeList())
        if (node->inherits("OxWarpenZone"))
            m_zones->addItem(node->getName());
}

void OxSplineDialog::chooseInitialZone()
{
    int index = -1;
    // A selected zone first, then the zone of a selected deformer or base.
    for (int pass = 0; pass < 2 && index < 0 && oxScene; ++pass)
        for (QListIterator<OxNode*> it = oxScene->selectedNodeListIterator(); it.hasNext() && index < 0;) {
            OxNode* node = it.next();
            // Pass 0 skips everything but zones, and pass 1 skips the zones. With a deformer
            // selected first and a zone second, the zone is therefore still chosen.
            if ((pass == 0) != node->inherits("OxWarpenZone"))
                continue;
            if (OxWarpenZone* zone = zoneOf(node))
                index = m_zones->findText(zone->getName());
        }
    // Without a match the index is -1, which becomes 0, the first zone listed.
    index = qMax(0, index);
    // Called directly because setCurrentIndex does not emit activated.
    onSelectionChanged(index);
    m_zones->setCurrentIndex(index);
    if (OxNaturalSpline* spline = editedSpline())
        m_start = *spline;
}

void OxSplineDialog::onSelectionChanged(int index)
{
    // Detach the view first, so that it does not go on editing the former zone's spline if no zone
    // matches the name.
    m_view->setSpline(nullptr);
    m_zone = nullptr;
    const QString name = m_zones->itemText(index);
    if (oxScene)
        for (OxNode* node : oxScene->getNodeList())
            if (node->inherits("OxWarpenZone") && node->getName() == name)
                m_zone = qobject_cast<OxWarpenZone*>(node);
    if (!m_zone)
        return;
    m_view->setSpline(&m_zone->getSpline());
    // A copy by value, which later edits through the view leave alone. It replaces the former
    // zone's copy, so cancelling no longer takes back edits made to that zone.
    m_start = m_zone->getSpline();
}

void OxSplineDialog::onAddedNode(OxNode*)
{
    refillZoneList();
}

void OxSplineDialog::onRemovedNode(OxNode* node)
{
    // The view's raw pointer leads into this zone, so it is cleared before the dialog closes.
    if (node && node == m_zone) {
        m_view->setSpline(nullptr);
        m_zone = nullptr;
        done(0);
    }
    refillZoneList();
}

void OxSplineDialog::onSceneCleared()
{
    refillZoneList();
}

void OxSplineDialog::onCopy()
{
    if (!m_view->getSpline())
        return;
    // Allocated at the first copy; until then the null pointer tells onPaste that there is nothing
    // to paste.
    if (!m_clipboard)
        m_clipboard = std::make_unique<OxNaturalSpline>();
    *m_clipboard = *m_view->getSpline();
}

void OxSplineDialog::onPaste()
{
    if (!m_clipboard || !m_zone)
        return;
    // Assigns into the zone's spline, so its address stays the same. Setting it on the view again
    // drops the selected index, which the pasted points may not have, and recomputes the range. As
    // m_start is untouched, Undo All takes back a paste too.
    m_zone->getSpline() = *m_clipboard;
    m_view->setSpline(&m_zone->getSpline());
}

void OxSplineDialog::onSplineChanged() {}

OxNaturalSpline* OxSplineDialog::editedSpline() const
{
    return m_view->getSpline();
}

void OxSplineDialog::restore(const OxNaturalSpline& spline)
{
    OxNaturalSpline* edited = editedSpline();
    if (!edited)
        return;
    *edited = spline;
    // The same pointer is set again for its side effects: the selection is cleared, since its
    // index may not exist in the restored spline, and the visible range is recomputed.
    m_view->setSpline(edited);
    if (oxScene)
        oxScene->update();
}

void OxSplineDialog::reject()
{
    // Restores while the view still has its spline, before the base class closes the dialog.
    restore(m_start);
    OxBasicDialog::reject();
}

void OxSplineDialog::undoAll()
{
    restore(m_start);
}

void OxSplineDialog::undoLast()
{
    // There is one level of undo: restoring leaves the backup as it is, so a second click in a row
    // changes nothing more.
    restore(m_view->getBackup());
}
