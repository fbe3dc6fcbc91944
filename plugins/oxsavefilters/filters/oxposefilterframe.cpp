#include "oxposefilterframe.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxhelpmgr.h"
#include "oximageproperty.h"
#include "oxintproperty.h"
#include "oxmainwindow.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxnodedlg.h"
#include "oxnumericnodeproperty.h"
#include "oxobject.h"
#include "oxposefilter.h"
#include "oxposefilterchoices.h"
#include "oxq3buttongroup.h"
#include "oxq3popupmenu.h"
#include "oxsavefiltermorphlistitem.h"
#include "oxsavefilternodelistitem.h"
#include "oxsavefilterpropertylistitem.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstyle.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace {

const QString kPoseFilterGroup = QStringLiteral("PoseFilter");

enum PoseSelectionEntry {
    SelectAllChannels = 1,
    DeselectAllChannels = 2,
    SelectAllMorphs = 4,
    DeselectAllMorphs = 5,
    SelectAllTransforms = 7,
    DeselectAllTransforms = 8,
    SelectAllModified = 10,
    DeselectAllModified = 11,
};

bool poseFrameIsMorphRow(QTreeWidgetItem* row)
{
    if (row->type() == OxSaveFilterMorphListItem::Rtti)
        return true;
    auto* propertyRow =
        row->type() == OxSaveFilterPropertyListItem::Rtti ? static_cast<OxSaveFilterPropertyListItem*>(row) : nullptr;
    return propertyRow && propertyRow->getProperty()->getPath().toLower().startsWith(QLatin1String("/morph"));
}

bool poseFrameIsTransformRow(QTreeWidgetItem* row)
{
    return row->type() == OxSaveFilterPropertyListItem::Rtti && static_cast<OxSaveFilterPropertyListItem*>(row)->isTransform();
}

bool poseFrameIsModifiedRow(QTreeWidgetItem* row)
{
    if (row->type() == OxSaveFilterMorphListItem::Rtti) {
        const OxFloatProperty* value = static_cast<OxSaveFilterMorphListItem*>(row)->getMorph()->getValueChannel();
        return value && value->getRawValue() != value->getDefaultValue();
    }
    if (row->type() != OxSaveFilterPropertyListItem::Rtti)
        return false;
    OxProperty* property = static_cast<OxSaveFilterPropertyListItem*>(row)->getProperty();
    if (auto* floating = qobject_cast<OxFloatProperty*>(property))
        return floating->getRawValue() != floating->getDefaultValue();
    if (auto* whole = qobject_cast<OxIntProperty*>(property))
        return whole->getRawValue() != whole->getDefaultValue();
    return false;
}

bool poseFrameIsTransformControl(OxNode* node, OxProperty* property)
{
    const OxProperty* controls[] = {node->getXPosControl(),   node->getYPosControl(),   node->getZPosControl(),
                                    node->getXRotControl(),   node->getYRotControl(),   node->getZRotControl(),
                                    node->getXScaleControl(), node->getYScaleControl(), node->getZScaleControl(),
                                    node->getScaleControl()};
    return std::find(std::begin(controls), std::end(controls), property) != std::end(controls);
}

QLineEdit* poseFrameNumberEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

} // namespace

OxPoseFilterFrame::OxPoseFilterFrame(OxPoseFilter* filter) : OxFileIOFrame(tr("Save Pose Preset Options")), m_filter(filter)
{
    OxPoseFilterChoices::shared().clearCustom();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);

    m_rangeGroup = new OxQ3ButtonGroup(tr("Animation Range"), Qt::Vertical, this);
    m_rangeGroup->setObjectName(QStringLiteral("PoseFilterRange"));
    m_currentFrame = new QRadioButton(tr("Current Frame Only"), m_rangeGroup);
    m_rangeGroup->addButton(m_currentFrame, 0);
    static_cast<QBoxLayout*>(m_rangeGroup->layout())->addSpacing(5);
    m_animatedRange = new QRadioButton(tr("Animated Range :"), m_rangeGroup);
    m_rangeGroup->addButton(m_animatedRange, 1);
    auto* numbers = new QWidget(m_rangeGroup);
    auto* numbersLayout = new QHBoxLayout(numbers);
    numbersLayout->setContentsMargins(5, 5, 5, 5);
    numbersLayout->setSpacing(5);
    numbersLayout->addWidget(new QLabel(tr("Start frame :"), numbers));
    m_startFrame = poseFrameNumberEdit(numbers);
    numbersLayout->addWidget(m_startFrame);
    numbersLayout->addWidget(new QLabel(tr("End frame :"), numbers));
    m_endFrame = poseFrameNumberEdit(numbers);
    numbersLayout->addWidget(m_endFrame);
    numbersLayout->addStretch(1);
    m_rangeGroup->layout()->addWidget(numbers);
    layout->addWidget(m_rangeGroup);

    m_dataGroup = new OxQ3ButtonGroup(tr("Data"), Qt::Vertical, this);
    m_dataGroup->setObjectName(QStringLiteral("PoseFilterData"));
    auto* grid = new QGridLayout;
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setRowMinimumHeight(0, 10);
    static_cast<QBoxLayout*>(m_dataGroup->layout())->addLayout(grid);
    m_recordAll = new QRadioButton(tr("Record All"), m_dataGroup);
    m_dataGroup->addButton(m_recordAll, 0);
    grid->addWidget(m_recordAll, 1, 0);
    m_recordCustom = new QRadioButton(tr("Record Custom"), m_dataGroup);
    m_dataGroup->addButton(m_recordCustom, 1);
    grid->addWidget(m_recordCustom, 2, 0);
    m_selectionButton = new QPushButton(m_dataGroup);
    const int side = style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + OxStyle::RowHeightMetric));
    if (side > 0)
        m_selectionButton->setFixedSize(side, side);
    m_selectionButton->setIcon(OxStyle::icon(QStyle::SP_CustomBase + 0x33));
    grid->addWidget(m_selectionButton, 2, 1);
    connect(m_selectionButton, &QPushButton::clicked, this, &OxPoseFilterFrame::showAdvOptions);
    m_tree = new QTreeWidget(m_dataGroup);
    m_tree->setHeaderLabels({tr("Label"), tr("Name")});
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->setAllColumnsShowFocus(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setSortingEnabled(false);
    grid->addWidget(m_tree, 3, 0, 1, 2);
    grid->setRowStretch(3, 1);
    m_compressKeys = new QCheckBox(tr("Compress Duplicate Keyframes"), m_dataGroup);
    grid->addWidget(m_compressKeys, 4, 0, 1, 2);
    layout->addWidget(m_dataGroup);

    m_popup = new OxQ3PopupMenu(this);
    m_popup->insertItem(QStringLiteral("Select All Channels"), SelectAllChannels);
    m_popup->insertItem(QStringLiteral("Deselect All Channels"), DeselectAllChannels);
    m_popup->addSeparator();
    m_popup->insertItem(QStringLiteral("Select All Morphs"), SelectAllMorphs);
    m_popup->insertItem(QStringLiteral("Deselect All Morphs"), DeselectAllMorphs);
    m_popup->addSeparator();
    m_popup->insertItem(QStringLiteral("Select All Transforms"), SelectAllTransforms);
    m_popup->insertItem(QStringLiteral("Deselect All Transforms"), DeselectAllTransforms);
    m_popup->addSeparator();
    m_popup->insertItem(QStringLiteral("Select All Modified"), SelectAllModified);
    m_popup->insertItem(QStringLiteral("Deselect All Modified"), DeselectAllModified);

    connect(m_rangeGroup, &OxQ3ButtonGroup::idClicked, this, &OxPoseFilterFrame::rangeEnabled);
    connect(m_dataGroup, &OxQ3ButtonGroup::idClicked, this, &OxPoseFilterFrame::dataEnabled);
    resetOptions();
    m_populated = populateListview();
    setMinimumSize(minimumSizeHint().expandedTo(QSize(400, 200)));
    resize(minimumSize());
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr) {
        for (OxQ3ButtonGroup* group : {m_rangeGroup, m_dataGroup})
            help->setOnlineHelp(group, group->title(), help->getHelpString(group->objectName()));
    }
}

OxPoseFilterFrame::~OxPoseFilterFrame() = default;

void OxPoseFilterFrame::setFrameOptions(OxSettings&) {}

void OxPoseFilterFrame::getFrameOptions(OxSettings&) {}

void OxPoseFilterFrame::resetOptions()
{
    const OxAppSettings settings(kPoseFilterGroup);
    m_dataGroup->setCheckedId(settings.getBoolValue(QStringLiteral("SaveCustom"), true) ? 1 : 0);
    dataEnabled(m_dataGroup->checkedId());
    m_rangeGroup->setCheckedId(settings.getBoolValue(QStringLiteral("SaveCurFrame"), true) ? 0 : 1);
    rangeEnabled(m_rangeGroup->checkedId());
    const OxTimeRange play = oxScene ? oxScene->getPlayRange() : OxTimeRange();
    const int step = oxScene && oxScene->getTimeStep() > 0 ? oxScene->getTimeStep() : 1;
    m_startFrame->setText(QString::number(play.start / step));
    m_endFrame->setText(QString::number(play.end / step));
}

void OxPoseFilterFrame::rangeEnabled(int which)
{
    m_startFrame->setEnabled(which == 1);
    m_endFrame->setEnabled(which == 1);
}

void OxPoseFilterFrame::dataEnabled(int which)
{
    m_tree->setEnabled(which != 0);
    m_selectionButton->setEnabled(which != 0);
}

void OxPoseFilterFrame::applyChanges()
{
    OxAppSettings settings(kPoseFilterGroup);
    settings.setBoolValue(QStringLiteral("SaveCurFrame"), m_currentFrame->isChecked());
    settings.setBoolValue(QStringLiteral("SaveCustom"), m_recordCustom->isChecked());
    OxPoseFilterChoices& choices = OxPoseFilterChoices::shared();
    const int step = oxScene ? oxScene->getTimeStep() : 0;
    choices.rangeStart = step * m_startFrame->text().toInt();
    choices.rangeEnd = step * m_endFrame->text().toInt();
    if (m_recordCustom->isChecked()) {
        for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
            auto* row = static_cast<OxQ3CheckListItem*>(*it);
            if (!row->isChosen())
                continue;
            if (row->type() == OxSaveFilterNodeListItem::Rtti)
                choices.customNodes.append(static_cast<OxSaveFilterNodeListItem*>(row)->getNode());
            else if (row->type() == OxSaveFilterPropertyListItem::Rtti)
                choices.customProperties.append(static_cast<OxSaveFilterPropertyListItem*>(row)->getProperty());
            else if (row->type() == OxSaveFilterMorphListItem::Rtti)
                choices.customMorphs.append(static_cast<OxSaveFilterMorphListItem*>(row)->getMorph());
        }
    }
    m_filter->setCompressKeys(m_compressKeys->isChecked());
}

bool OxPoseFilterFrame::populateListview()
{
    OxNode* node = oxScene ? oxScene->getPrimarySelection() : nullptr;
    if (!node) {
        OxNodeDlg chooser(oxApp ? oxApp->getInterface() : nullptr, nullptr, QStringLiteral("OxNode"), true);
        chooser.setWindowTitle(QStringLiteral("Select node to save pose for..."));
        if (chooser.exec() != QDialog::Accepted)
            return false;
        node = chooser.getNode();
        if (node && oxScene)
            oxScene->setPrimarySelection(node);
    }
    if (!node)
        return false;
    OxSkeleton* figure = node->getSkeleton();
    if (figure && qobject_cast<OxBone*>(node))
        node = figure;
    m_node = node;
    auto* nodeRow = new OxSaveFilterNodeListItem(m_tree, node, OxQ3CheckListItem::CheckBoxController);
    QTreeWidgetItem* after = addNodePropertyTree(node, nodeRow);
    if (figure) {
        for (int i = 0; i < node->getNumNodeChildren(); ++i) {
            auto* bone = qobject_cast<OxBone*>(node->getNodeChild(i));
            if (bone && bone->getSkeleton() == figure)
                after = addBoneItems(bone, nodeRow, after);
        }
    }
    return true;
}

QTreeWidgetItem* OxPoseFilterFrame::addBoneItems(OxNode* bone, QTreeWidgetItem* parentRow, QTreeWidgetItem* afterRow)
{
    auto* row = new OxSaveFilterNodeListItem(parentRow, afterRow, bone, OxQ3CheckListItem::CheckBoxController);
    QTreeWidgetItem* after = addNodePropertyTree(bone, row);
    for (int i = 0; i < bone->getNumNodeChildren(); ++i) {
        if (auto* child = qobject_cast<OxBone*>(bone->getNodeChild(i)))
            after = addBoneItems(child, row, after);
    }
    return row;
}

QTreeWidgetItem* OxPoseFilterFrame::addNodePropertyTree(OxNode* node, QTreeWidgetItem* nodeRow)
{
    m_groupRows.clear();
    auto* base = new OxSaveFilterListItem(nodeRow, tr("Properties"), OxQ3CheckListItem::CheckBoxController);
    QTreeWidgetItem* previous = nullptr;
    for (int i = 0; i < node->getNumProperties(); ++i) {
        OxProperty* property = node->getProperty(i);
        if (property->isHidden() || qobject_cast<OxNumericNodeProperty*>(property) ||
            !(qobject_cast<OxNumericProperty*>(property) || qobject_cast<OxImageProperty*>(property)))
            continue;
        previous = new OxSaveFilterPropertyListItem(m_groupRows.findGroupItem(property->getPath(), base), previous, property,
                                                    poseFrameIsTransformControl(node, property), OxQ3CheckListItem::CheckBox);
    }
    OxObject* object = node->getObject();
    for (int i = 0; object && i < object->getNumModifiers(); ++i) {
        auto* morph = qobject_cast<OxMorph*>(object->getModifier(i));
        if (!morph || !morph->getValueChannel() || morph->getValueChannel()->isHidden())
            continue;
        previous = new OxSaveFilterMorphListItem(m_groupRows.findGroupItem(morph->getValueChannel()->getPath(), base), previous,
                                                 morph, OxQ3CheckListItem::CheckBox);
    }
    return base;
}

void OxPoseFilterFrame::showAdvOptions()
{
    applySelection(m_tree, m_popup->chooseId(m_selectionButton->mapToGlobal(QPoint(0, m_selectionButton->height() + 2))));
}

void OxPoseFilterFrame::applySelection(QTreeWidget* tree, int entryId)
{
    bool (*applies)(QTreeWidgetItem*) = nullptr;
    switch (entryId) {
    case SelectAllChannels:
    case DeselectAllChannels:
        applies = [](QTreeWidgetItem*) { return true; };
        break;
    case SelectAllMorphs:
    case DeselectAllMorphs:
        applies = poseFrameIsMorphRow;
        break;
    case SelectAllTransforms:
    case DeselectAllTransforms:
        applies = poseFrameIsTransformRow;
        break;
    case SelectAllModified:
    case DeselectAllModified:
        applies = poseFrameIsModifiedRow;
        break;
    default:
        return;
    }
    const bool on = entryId % 3 == 1;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (applies(*it))
            static_cast<OxQ3CheckListItem*>(*it)->setOn(on);
    }
}
