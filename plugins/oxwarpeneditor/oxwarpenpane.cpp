/*
 * Lays out a column of buttons and a group of morph options, and passes each click on to code that
 * does the work. The create, add and remove buttons go to OxWarpenerEdits, which reads the
 * selection itself, so the pane keeps no copy of it. Morph spawning takes its options from the
 * check boxes at the moment of the click, and spline editing opens a separate dialog.
 */
#include "oxwarpenpane.h"

#include "oxhelpmgr.h"
#include "oxmorphspawner.h"
#include "oxnode.h"
#include "oxscene.h"
#include "oxsplinedialog.h"
#include "oxstyle.h"
#include "oxwarpeneredits.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>

namespace {

// Takes the title from the widget's "title" property, so that has to be set before this is called.
void setHelp(QWidget* widget, const QString& whatsThis)
{
    OxHelpMgr::setWidgetHelp(widget, widget->property("title").toString(), whatsThis);
}

// Constructing the layout with the owner installs it there, and a widget takes only one layout, so
// call this once per widget. One style metric serves for the margins and the spacing.
QVBoxLayout* spacedColumn(QWidget* owner)
{
    const int metric = OxStyle::customMetric(OxStyle::MarginMetric);
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(metric, metric, metric, metric);
    layout->setSpacing(metric);
    return layout;
}

} // namespace

OxWarpenPane::OxWarpenPane(QWidget* parent) : OxPane(QStringLiteral("Warpen"), parent)
{
    QVBoxLayout* layout = spacedColumn(this);
    const auto addButton = [this](QLayout* to, const QString& text, const char* name, void (OxWarpenPane::*slot)(),
                                  const QString& help) {
        // The pane is only the first parent: adding the button to the group's layout moves it
        // under the group box.
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        // QPushButton has no title property of its own, so this creates a dynamic one for setHelp
        // to read below.
        button->setProperty("title", text);
        connect(button, &QPushButton::clicked, this, slot);
        to->addWidget(button);
        setHelp(button, help);
    };
    addButton(layout, tr("Create New..."), "WarpenNew", &OxWarpenPane::onSpawnWarpen,
              tr("Creates a new Warpener and applies it to the selected items."));
    addButton(layout, tr("Add Node(s)..."), "WarpenAddNode", &OxWarpenPane::onAddNode,
              tr("Applies the Warpeners you choose to the selected items."));
    addButton(layout, tr("Remove Node(s)..."), "WarpenRemoveNode", &OxWarpenPane::onRemoveWarpen,
              tr("Takes the Warpeners you choose off the selected items."));
    addButton(layout, tr("Remove All from Node(s)"), "WarpenRemoveAll", &OxWarpenPane::onRemoveAllWarpens,
              tr("Takes every Warpener off the selected items."));
    addButton(layout, tr("Edit Spline..."), "WarpenEditSpline", &OxWarpenPane::onEditSpline,
              tr("Opens the editor of a Warpener's falloff spline."));
    auto* group = new QGroupBox(tr("Morph Spawning :"), this);
    group->setObjectName(QStringLiteral("WarpenMorphSpawn"));
    group->setProperty("title", group->title());
    QVBoxLayout* groupLayout = spacedColumn(group);
    addButton(groupLayout, tr("Spawn Morph..."), "WarpenSpawnMorph", &OxWarpenPane::onSpawnMorph,
              tr("Bakes what the Warpeners do to the selected items into a morph on each."));
    m_createRootControl = new QCheckBox(tr("Create Root Control Parameter"), group);
    m_deleteApplied = new QCheckBox(tr("Delete Applied Warpener(s)"), group);
    m_applyMorph = new QCheckBox(tr("Apply Spawned Morph"), group);
    for (QCheckBox* box : {m_createRootControl, m_deleteApplied, m_applyMorph})
        groupLayout->addWidget(box);
    layout->addWidget(group);
    setHelp(group, tr("What Spawn Morph... does besides making the morphs."));
    // The stretch takes up spare height, which keeps the buttons together at the top.
    layout->addStretch(100);
    // Comes last because the hint covers only the widgets already in the layout.
    setMinimumSize(minimumSizeHint());
}

QSize OxWarpenPane::sizeHint() const
{
    return QSize(260, 220);
}

OxSplineDialog* OxWarpenPane::getSplineDialog() const
{
    return m_splineDialog;
}

void OxWarpenPane::onSpawnWarpen()
{
    OxWarpenerEdits::spawnWarpener();
}

void OxWarpenPane::onEditSpline()
{
    const QList<OxNode*>& nodes = oxScene->getNodeList();
    // One zone anywhere in the scene is enough to go on; the selection is not looked at here.
    const bool anyZone =
        std::any_of(nodes.begin(), nodes.end(), [](const OxNode* node) { return node->inherits("OxWarpenZone"); });
    if (!anyZone)
        return OxWarpenerEdits::selectionError(tr("This action requires a Warpener Field within the scene to be selected."));
    m_splineDialog = new OxSplineDialog(this);
    // Closing the dialog deletes it, so a pointer from getSplineDialog must not be kept beyond
    // that.
    m_splineDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_splineDialog->show();
}

void OxWarpenPane::onSpawnMorph()
{
    // The boxes are read on each click, so a change applies to the next spawn without any signal
    // handling.
    OxMorphSpawner::Options options;
    options.createRootControl = m_createRootControl->isChecked();
    options.deleteAppliedWarpens = m_deleteApplied->isChecked();
    options.applySpawnedMorph = m_applyMorph->isChecked();
    OxMorphSpawner(options).run();
}

void OxWarpenPane::onAddNode()
{
    OxWarpenerEdits::addNodes();
}

void OxWarpenPane::onRemoveWarpen()
{
    OxWarpenerEdits::removeNodes();
}

void OxWarpenPane::onRemoveAllWarpens()
{
    OxWarpenerEdits::removeAll();
}

QString OxWarpenPane::getUniqueModifierName(const QString& name, OxObject* obj)
{
    return OxWarpenerEdits::uniqueModifierName(name, obj);
}
