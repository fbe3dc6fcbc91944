/*
 * Lets the user decide which bone of the figure a joint of the BVH file drives, and how the scene
 * takes the animation. Two trees mirror operation.records and operation.bones; the records point
 * to their rows, and the handlers use those pointers to get from a row back to its record. A
 * mapping lives on a joint's Names record and on the channel records behind it, so changes are
 * written to the whole run. m_updating is raised while code changes rows or selections, so that
 * the resulting signals are not taken for user input. Options are stored as soon as they are
 * clicked.
 */
#include "cimpmapdialog.h"

#include "cbvhimportoptions.h"
#include "cbvhlistrows.h"
#include "cbvhoperation.h"
#include "cpickmapdialog.h"

#include "oxappsettings.h"
#include "oxbone.h"
#include "oxq3buttongroup.h"
#include "oxq3checklistitem.h"
#include "oxskeleton.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// The first two are button ids within the group; the last two belong to check boxes outside its id
// numbering and reach saveAnimOpts through the lambdas connected below.
enum OptionId { AdjustScene = 0, UseScene = 1, InPlace = 2, Limits = 3 };

QLabel* richLabel(const QString& text, const QString& help)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::RichText);
    label->setWhatsThis(help);
    return label;
}

} // namespace

CImpMapDialog::CImpMapDialog(CBvhOperation& operation, CBvhImportOptions& options, bool armsAlongX, QWidget* parent)
    : OxBasicDialog(parent, QStringLiteral("BVHImportDlg")), m_operation(operation), m_options(options), m_details(new QWidget),
      m_fileList(new QTreeWidget), m_boneList(new QTreeWidget),
      m_sceneOptions(new OxQ3ButtonGroup(QStringLiteral("Scene Animation Setup Options"), Qt::Vertical)),
      m_inPlace(new QCheckBox(QStringLiteral("In Place Mode (no X or Z hip translation)"))),
      m_limits(new QCheckBox(QStringLiteral("Limit Joint Rotation"))),
      m_detailsButton(CPickMapDialog::tippedButton(QStringLiteral("Show Details>>"),
                                                   QStringLiteral("View or change the way the file is mapped to the character.")))
{
    setWindowTitle(QStringLiteral("BVH Importer Options"));
    setSizeGripEnabled(false);
    // Both arguments are replaced in one pass, so a "%2" inside the file name is not taken for the
    // second placeholder.
    addWidget(richLabel(QStringLiteral("Selected File: <b>%1 %2</b>")
                            .arg(operation.fileName.toHtmlEscaped(), armsAlongX ? QStringLiteral("[X]") : QStringLiteral("[Z]")),
                        QStringLiteral("The file being imported; <b>[X]</b> or <b>[Z]</b> tells along which axis the arms "
                                       "of the file's figure lie.")));
    addWidget(richLabel(QStringLiteral("Selected Figure: <b>%1</b>")
                            .arg(operation.skeleton ? operation.skeleton->getLabel().toHtmlEscaped() : QString()),
                        QStringLiteral("The figure the motion is imported onto.")));

    auto* details = new QVBoxLayout(m_details);
    details->setContentsMargins(0, 0, 0, 0);
    QPushButton* load = nullptr;
    QPushButton* save = nullptr;
    details->addLayout(CPickMapDialog::mapButtonRow(QStringLiteral("importing"), load, save));
    auto* lists = new QHBoxLayout;
    m_fileList->setHeaderLabels({QStringLiteral("File Nodes")});
    m_fileList->setToolTip(QStringLiteral("A hierarchical list of the bone segment names found in the bvh file being imported."));
    m_boneList->setHeaderLabels({QStringLiteral("Figure Nodes")});
    m_boneList->setToolTip(QStringLiteral("A hierarchical list of the selected skeleton's bones that will be animated when the "
                                          "data is imported."));
    const QString listHelp = QStringLiteral("Select a joint of the <b>File Nodes</b>, then the bone of the <b>Figure Nodes</b> "
                                            "it drives. A joint without a check mark is not imported; removing a mark "
                                            "switches the joint's branch off, setting one switches its parents back on.");
    m_fileList->setWhatsThis(listHelp);
    m_boneList->setWhatsThis(listHelp);
    for (QTreeWidget* list : {m_fileList, m_boneList}) {
        list->setMinimumSize(180, 240);
        lists->addWidget(list);
    }
    details->addLayout(lists, 1);
    addWidget(m_details, 1);

    m_sceneOptions->addButton(new QRadioButton(QStringLiteral("Adjust scene to match the file.")), AdjustScene);
    m_sceneOptions->addButton(new QRadioButton(QStringLiteral("Use the current scene values.")), UseScene);
    m_sceneOptions->button(AdjustScene)
        ->setToolTip(QStringLiteral("Before the animation is imported, the animation range and rate (fps) are changed."));
    m_sceneOptions->button(UseScene)->setToolTip(
        QStringLiteral("The animation data is imported as is, using the existing animation range and rate (fps)."));
    // The check boxes sit in the group but are not exclusive with the radio buttons.
    m_inPlace->setToolTip(QStringLiteral("Import the animation, but keep the figure from moving in x or z direction."));
    m_limits->setToolTip(QStringLiteral("Turns on joint rotation limits. This may afect the imported animation."));
    m_sceneOptions->layout()->addWidget(m_inPlace);
    m_sceneOptions->layout()->addWidget(m_limits);
    m_sceneOptions->setWhatsThis(QStringLiteral("<b>Adjust scene</b> sets the scene's frame rate and range to the file's; "
                                                "<b>Use the current scene values</b> keeps them. <b>In Place</b> keeps the hip "
                                                "from moving along X and Z; <b>Limit Joint Rotation</b> keeps every joint "
                                                "within its limits."));
    addWidget(m_sceneOptions);
    addWidget(m_detailsButton);

    connect(load, &QPushButton::clicked, this, &CImpMapDialog::loadMapFile);
    connect(save, &QPushButton::clicked, this, &CImpMapDialog::saveMapFile);
    connect(m_sceneOptions, &OxQ3ButtonGroup::idClicked, this, &CImpMapDialog::saveAnimOpts);
    connect(m_inPlace, &QCheckBox::clicked, this, [this] { saveAnimOpts(InPlace); });
    connect(m_limits, &QCheckBox::clicked, this, [this] { saveAnimOpts(Limits); });
    connect(m_detailsButton, &QPushButton::clicked, this, &CImpMapDialog::toggleOptions);
    connect(m_fileList, &QTreeWidget::itemSelectionChanged, this, &CImpMapDialog::newSelList1);
    connect(m_boneList, &QTreeWidget::itemSelectionChanged, this, &CImpMapDialog::newSelList2);
    // itemChanged also fires when code sets a row's text or mark; the flag lets through just the
    // changes made by the user.
    connect(m_fileList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (!m_updating)
            clickedList1(item);
    });
    loadOptions();
    fillLists();
    m_details->hide();
    setMinimumSize(minimumSizeHint());
}

void CImpMapDialog::loadOptions()
{
    // Written through the reference: whatever the caller's options held is replaced by the stored
    // ones.
    m_options = CBvhImportOptions::load();
    m_sceneOptions->setCheckedId(m_options.adjustScene ? AdjustScene : UseScene);
    m_inPlace->setChecked(m_options.inPlace);
    m_limits->setChecked(m_options.limitRotation);
}

void CImpMapDialog::saveAnimOpts(int id)
{
    OxAppSettings settings{QLatin1String(CBvhImportOptions::Group)};
    switch (id) {
    case AdjustScene:
    case UseScene:
        m_options.adjustScene = id == AdjustScene;
        settings.setBoolValue(QLatin1String(CBvhImportOptions::AdjustSceneKey), m_options.adjustScene);
        break;
    case InPlace:
        m_options.inPlace = m_inPlace->isChecked();
        settings.setBoolValue(QLatin1String(CBvhImportOptions::InPlaceKey), m_options.inPlace);
        break;
    case Limits:
        m_options.limitRotation = m_limits->isChecked();
        settings.setBoolValue(QLatin1String(CBvhImportOptions::LimitsKey), m_options.limitRotation);
        break;
    default:
        break;
    }
}

void CImpMapDialog::fillLists()
{
    m_updating = true;
    m_fileList->clear();
    QList<std::pair<int, QTreeWidgetItem*>> open; // the joint items above, with their depths
    for (const std::unique_ptr<CBvhHeader>& record : m_operation.records) {
        if (record->channelFlags != CBvhHeader::Names)
            continue;
        // Keeps the open joints strictly shallower than this one. For depths 1, 2, 3, 2 the last
        // joint removes 3 and 2, and depth 1 becomes its parent. A joint whose depth skips a level
        // goes to the top of the tree.
        while (!open.isEmpty() && open.last().first >= record->depth)
            open.removeLast();
        QTreeWidgetItem* parent =
            record->depth > 1 && !open.isEmpty() && open.last().first == record->depth - 1 ? open.last().second : nullptr;
        QTreeWidgetItem* item = CBvhListRows::append(m_fileList, parent, true);
        item->setText(0, record->sname);
        item->setExpanded(true);
        setChecked(item, record->node && record->enabled);
        record->fileItem = item;
        open.append({record->depth, item});
    }
    m_boneList->clear();
    if (m_operation.skeleton && m_operation.skeleton->getNumNodeChildren() > 0)
        addBoneItems(m_operation.skeleton->getNodeChild(0), nullptr);
    m_updating = false;
}

void CImpMapDialog::addBoneItems(OxNode* node, QTreeWidgetItem* parent)
{
    // A node without a bone record gets no row; its children then hang from the nearest listed
    // ancestor.
    QTreeWidgetItem* item = parent;
    for (const std::unique_ptr<CSkelHeader>& bone : m_operation.bones) {
        if (bone->node != node)
            continue;
        item = CBvhListRows::append(m_boneList, parent);
        item->setText(0, bone->name);
        item->setExpanded(true);
        bone->item = item;
        // Connects the records already mapped to this node, channels included, so that choosing a
        // joint can find its bone's row.
        for (const std::unique_ptr<CBvhHeader>& record : m_operation.records)
            if (record->node == node)
                record->boneItem = item;
        break;
    }
    for (int child = 0; child < node->getNumNodeChildren(); ++child)
        addBoneItems(node->getNodeChild(child), item);
}

CBvhHeader* CImpMapDialog::jointOf(const QTreeWidgetItem* fileItem) const
{
    // Without the item check, a null current row would match a joint that has no row.
    for (const std::unique_ptr<CBvhHeader>& record : m_operation.records)
        if (fileItem && record->fileItem == fileItem && record->channelFlags == CBvhHeader::Names)
            return record.get();
    return nullptr;
}

CSkelHeader* CImpMapDialog::boneRecordOf(const QTreeWidgetItem* boneItem) const
{
    for (const std::unique_ptr<CSkelHeader>& bone : m_operation.bones)
        if (boneItem && bone->item == boneItem)
            return bone.get();
    return nullptr;
}

QList<CBvhHeader*> CImpMapDialog::jointRun(const CBvhHeader* joint) const
{
    QList<CBvhHeader*> run;
    // The run is the joint's Names record and the channel records of its name right behind it.
    // Another Names record ends it, so a second joint of the same name is not drawn in.
    for (const std::unique_ptr<CBvhHeader>& record : m_operation.records) {
        if (record.get() == joint)
            run << record.get();
        else if (!run.isEmpty() && record->sname == joint->sname && record->channelFlags != CBvhHeader::Names)
            run << record.get();
        else if (!run.isEmpty())
            break;
    }
    return run;
}

void CImpMapDialog::setChecked(QTreeWidgetItem* item, bool on)
{
    // The cast is unchecked, so the row has to come from the file list, where fillLists creates
    // the rows with check marks; null is tolerated.
    if (auto* check = static_cast<OxQ3CheckListItem*>(item)) {
        // Puts back the previous value rather than false, so a call from within fillLists leaves
        // that method's own guard up.
        const bool updating = std::exchange(m_updating, true);
        check->setOn(on);
        m_updating = updating;
    }
}

void CImpMapDialog::mapJoint(CBvhHeader* joint, const CSkelHeader& bone)
{
    // The whole run gets the new node: CBvhReader::readMotionLine compares the nodes of
    // neighbouring channels, and one left with the old node would be handed over as a separate
    // bone.
    for (CBvhHeader* record : jointRun(joint)) {
        record->boneItem = bone.item;
        record->node = bone.node;
        record->tname = bone.name;
    }
    // The mark follows the enabled flag, so giving a bone to a switched-off joint does not switch
    // it on.
    if (joint->fileItem)
        setChecked(joint->fileItem, joint->enabled);
}

void CImpMapDialog::newSelList1()
{
    const CBvhHeader* joint = jointOf(m_fileList->currentItem());
    // Selecting the joint's bone here emits the signal that newSelList2 handles; without the
    // guard, showing a mapping would be taken as choosing one.
    const bool updating = std::exchange(m_updating, true);
    m_boneList->clearSelection();
    if (joint && joint->boneItem) {
        m_boneList->scrollToItem(joint->boneItem);
        m_boneList->setCurrentItem(joint->boneItem);
        joint->boneItem->setSelected(true);
    }
    m_updating = updating;
}

void CImpMapDialog::newSelList2()
{
    if (m_updating)
        return;
    CBvhHeader* joint = jointOf(m_fileList->currentItem());
    const QList<QTreeWidgetItem*> selected = m_boneList->selectedItems();
    const CSkelHeader* bone = selected.isEmpty() ? nullptr : boneRecordOf(selected.first());
    if (!joint || !bone)
        return;
    // The bone leaves the joints it drove.
    for (const std::unique_ptr<CBvhHeader>& record : m_operation.records) {
        if (record->boneItem != bone->item)
            continue;
        // Channel records are released with their joint. The enabled flag stays, so mapJoint can
        // bring the mark back when the joint gets another bone.
        record->node = nullptr;
        record->tname.clear();
        record->boneItem = nullptr;
        if (record->fileItem && record->channelFlags == CBvhHeader::Names)
            setChecked(record->fileItem, false);
    }
    // Has to follow the loop above, which would otherwise release the new mapping again, since it
    // goes by the same bone row.
    mapJoint(joint, *bone);
}

void CImpMapDialog::switchBone(const OxNode* bone, bool on)
{
    // A joint and its channels share one node, and several joints may hold it too, so the search
    // runs to the end. The node must not be null, or unmapped records would match.
    for (const std::unique_ptr<CBvhHeader>& record : m_operation.records) {
        if (record->node != bone)
            continue;
        record->enabled = on;
        if (record->fileItem && record->channelFlags == CBvhHeader::Names)
            setChecked(record->fileItem, on);
    }
}

void CImpMapDialog::clickedList1(QTreeWidgetItem* item)
{
    CBvhHeader* joint = jointOf(item);
    if (!joint)
        return;
    const bool on = static_cast<OxQ3CheckListItem*>(item)->isOn();
    for (CBvhHeader* record : jointRun(joint))
        record->enabled = on;
    if (!joint->node)
        return;
    // Goes up the figure's bones, not the file's joints, and ends at the first parent that is no
    // OxBone.
    if (on) {
        // The bone and its parents drive the figure again.
        for (const OxNode* up = joint->node; qobject_cast<const OxBone*>(up); up = up->getNodeParent())
            switchBone(up, true);
        return;
    }
    // The branch is also the figure's: a joint below this one in the file stays on if its bone
    // lies elsewhere in the figure.
    QList<const OxNode*> pending{joint->node};
    while (!pending.isEmpty()) {
        const OxNode* next = pending.takeLast();
        switchBone(next, false);
        for (int child = 0; child < next->getNumNodeChildren(); ++child)
            pending << next->getNodeChild(child);
    }
}

void CImpMapDialog::toggleOptions()
{
    m_detailsShown = !m_detailsShown;
    m_details->setVisible(m_detailsShown);
    m_detailsButton->setText(m_detailsShown ? QStringLiteral("Hide Details<<") : QStringLiteral("Show Details>>"));
    // Recalculates the layout right away, so that the size hints read next already count the shown
    // or hidden details.
    layout()->activate();
    setMinimumSize(sizeHint().expandedTo(minimumSizeHint()));
    // A larger size set by the user is given up for the new minimum, so hiding the details shrinks
    // the dialog.
    resize(minimumSize());
}

void CImpMapDialog::saveMapFile()
{
    CBvhNameMaps::Entries entries;
    // One pair per joint in record order, which loadMapFile's forward search depends on; joints
    // without a bone are written as well.
    for (const std::unique_ptr<CBvhHeader>& record : m_operation.records)
        if (record->channelFlags == CBvhHeader::Names)
            entries.append({record->sname, record->tname});
    CPickMapDialog::saveMap(m_operation.mapName, entries);
}

void CImpMapDialog::loadMapFile()
{
    // Lets repeated names be told apart by order. With Toe at records 1 and 3 and Foot at 2, a
    // first Toe entry takes record 1 and sets `from` to 2, so the next Toe entry finds record 3.
    size_t from = 0;
    for (const auto& [file, boneName] : CPickMapDialog::loadMap(m_operation.mapName)) {
        for (const std::unique_ptr<CSkelHeader>& bone : m_operation.bones) {
            if (bone->name != boneName)
                continue;
            // The next joint of that name, from where the previous entry stopped.
            size_t at = from;
            while (at < m_operation.records.size() && m_operation.records[at]->sname != file)
                ++at;
            // A name not found leaves `from` alone, so later entries are still searched from the
            // same place.
            if (at == m_operation.records.size())
                continue;
            CBvhHeader* joint = m_operation.records[at].get();
            // Covers the joint and the channel records of the same name behind it, leaving `at` on
            // the next name.
            for (; at < m_operation.records.size() && m_operation.records[at]->sname == file; ++at) {
                CBvhHeader& record = *m_operation.records[at];
                record.boneItem = bone->item;
                record.tname = bone->name;
                record.node = bone->node;
            }
            from = at;
            if (joint->fileItem)
                setChecked(joint->fileItem, true);
        }
    }
    m_boneList->viewport()->update();
}
