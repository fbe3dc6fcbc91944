/*
 * Lets the user choose what a pose preset records and stores the answer where OxPoseFilter finds
 * it when it writes. The constructor builds the widgets, loads the stored choices and then fills
 * the channel tree from the selected node, asking for a node if none is selected. The handlers of
 * the two button groups enable or disable the fields that belong to each choice. applyChanges
 * sends the state on three ways: flags to the settings, times and rows to the shared choices, and
 * the compress flag to the filter itself.
 */
#include "oxposefilterframe.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxmainwindow.h"
#include "oxnode.h"
#include "oxnodedlg.h"
#include "oxposefilter.h"
#include "oxposefilterchoices.h"
#include "oxpresetchanneltree.h"
#include "oxpresetframelayout.h"
#include "oxq3buttongroup.h"
#include "oxq3popupmenu.h"
#include "oxsavefilternodelistitem.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// OxPoseFilter::buildScript spells the same group name out for itself; a change here has to be
// made there too.
const QString kPoseFilterGroup = QStringLiteral("PoseFilter");

// Sets no validator, so any text can be typed; applyChanges turns text that is not a whole number
// into 0, as QString::toInt does.
QLineEdit* poseFrameNumberEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

} // namespace

// The order matters: the widgets must exist before resetOptions sets them, and the data group's
// tree before populateListview fills it. The filter is kept as a plain pointer that applyChanges
// uses, so it must outlive the frame.
OxPoseFilterFrame::OxPoseFilterFrame(OxPoseFilter* filter) : OxFileIOFrame(tr("Save Pose Preset Options")), m_filter(filter)
{
    // Happens as soon as a frame is built, so rows chosen for an earlier save are gone even if
    // this dialog is cancelled.
    OxPoseFilterChoices::shared().clearCustom();
    QVBoxLayout* layout = OxPresetFrameLayout::create(this);

    m_rangeGroup = new OxQ3ButtonGroup(tr("Animation Range"), Qt::Vertical, this);
    m_rangeGroup->setObjectName(QStringLiteral("PoseFilterRange"));
    m_currentFrame = new QRadioButton(tr("Current Frame Only"), m_rangeGroup);
    // The ids carry the meaning: 0 is the current frame and 1 the animated range, as resetOptions
    // and rangeEnabled expect.
    m_rangeGroup->addButton(m_currentFrame, 0);
    // addSpacing belongs to QBoxLayout, and the cast is unchecked, so the group must go on using a
    // box layout.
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

    m_data = OxPresetChannelTree::createDataGroup(tr("Data"), this);
    connect(m_data.selectionButton, &QPushButton::clicked, this, &OxPoseFilterFrame::showAdvOptions);
    m_compressKeys = new QCheckBox(tr("Compress Duplicate Keyframes"), m_data.group);
    // Takes row 4 across columns 0 and 1 of a grid that createDataGroup lays out, so rows added
    // there must leave this one free.
    m_data.grid->addWidget(m_compressKeys, 4, 0, 1, 2);
    layout->addWidget(m_data.group);

    m_popup = OxPresetChannelTree::createSelectionMenu(this);

    connect(m_rangeGroup, &OxQ3ButtonGroup::idClicked, this, &OxPoseFilterFrame::rangeEnabled);
    connect(m_data.group, &OxQ3ButtonGroup::idClicked, this, &OxPoseFilterFrame::dataEnabled);
    resetOptions();
    // May run the modal node chooser while the frame is still being built. The result is kept for
    // isPopulated, which decides whether getOptionsFrame hands the frame out or deletes it.
    m_populated = populateListview();
    OxPresetFrameLayout::fitAtLeast(this, QSize(400, 200));
    OxPresetChannelTree::registerGroupHelp({m_rangeGroup, m_data.group});
}

OxPoseFilterFrame::~OxPoseFilterFrame() = default;

// Goes back to the stored flags and the scene's play range. The compress box is not among the
// settings and keeps its state, and the rows of the tree are not touched.
void OxPoseFilterFrame::resetOptions()
{
    const OxAppSettings settings(kPoseFilterGroup);
    m_data.group->setCheckedId(settings.getBoolValue(QStringLiteral("SaveCustom"), true) ? 1 : 0);
    // Called directly so that the enabled state follows the restored choice without waiting for a
    // click; the same goes for rangeEnabled below.
    dataEnabled(m_data.group->checkedId());
    // The flag and the id run opposite ways: SaveCurFrame true selects id 0, false selects id 1.
    m_rangeGroup->setCheckedId(settings.getBoolValue(QStringLiteral("SaveCurFrame"), true) ? 0 : 1);
    rangeEnabled(m_rangeGroup->checkedId());
    const OxTimeRange play = oxScene ? oxScene->getPlayRange() : OxTimeRange();
    // Falls back to 1 when there is no scene or no positive time step, which keeps the divisions
    // below away from zero.
    const int step = oxScene && oxScene->getTimeStep() > 0 ? oxScene->getTimeStep() : 1;
    // The scene counts in time units and the fields in frames: with a step of 160, a play range of
    // 0 to 4800 shows as 0 to 30. applyChanges multiplies by the step to get back.
    m_startFrame->setText(QString::number(play.start / step));
    m_endFrame->setText(QString::number(play.end / step));
}

void OxPoseFilterFrame::rangeEnabled(int which)
{
    m_startFrame->setEnabled(which == 1);
    m_endFrame->setEnabled(which == 1);
}

// Id 0 records everything, so choosing rows has no effect and is disabled; resetOptions maps
// SaveCustom to id 1.
void OxPoseFilterFrame::dataEnabled(int which)
{
    m_data.tree->setEnabled(which != 0);
    m_data.selectionButton->setEnabled(which != 0);
}

// The flags written here are read again by OxPoseFilter::buildScript under the same keys. The
// range is stored whichever button is checked, but the filter limits it to the scene's animation
// when an animated range is saved.
void OxPoseFilterFrame::applyChanges()
{
    OxAppSettings settings(kPoseFilterGroup);
    settings.setBoolValue(QStringLiteral("SaveCurFrame"), m_currentFrame->isChecked());
    settings.setBoolValue(QStringLiteral("SaveCustom"), m_data.recordCustom->isChecked());
    OxPoseFilterChoices& choices = OxPoseFilterChoices::shared();
    const int step = oxScene ? oxScene->getTimeStep() : 0;
    // Turns frames into scene time: with a step of 160, frames 2 and 30 become 320 and 4800.
    // Without a scene the step is 0, and so are both ends.
    choices.rangeStart = step * m_startFrame->text().toInt();
    choices.rangeEnd = step * m_endFrame->text().toInt();
    // When everything is recorded the rows are not collected, and the shared choices stay as
    // clearCustom left them in the constructor.
    if (m_data.recordCustom->isChecked())
        OxPresetChannelTree::collectChosenRows(m_data.tree, choices);
    m_filter->setCompressKeys(m_compressKeys->isChecked());
}

// Returns false, with no rows added, when there is no node to show. It does not clear the tree
// first, so a second call would add the rows again; the constructor calls it once.
bool OxPoseFilterFrame::populateListview()
{
    OxNode* node = oxScene ? oxScene->getPrimarySelection() : nullptr;
    if (!node) {
        OxNodeDlg chooser(oxApp ? oxApp->getInterface() : nullptr, nullptr, QStringLiteral("OxNode"), true);
        chooser.setWindowTitle(QStringLiteral("Select node to save pose for..."));
        if (chooser.exec() != QDialog::Accepted)
            return false;
        node = chooser.getNode();
        // The filter does not ask the frame for its node but reads the primary selection again
        // when it writes, so the chosen node has to become the selection. It is set before the
        // step to the figure below, so a chosen bone stays selected as a bone.
        if (node && oxScene)
            oxScene->setPrimarySelection(node);
    }
    if (!node)
        return false;
    // Fetched before node may change, since it serves twice: it replaces a selected bone and then
    // tells which bones below belong to the figure.
    OxSkeleton* figure = node->getSkeleton();
    if (figure && qobject_cast<OxBone*>(node))
        node = figure;
    m_node = node;
    auto* nodeRow = new OxSaveFilterNodeListItem(m_data.tree, node, OxQ3CheckListItem::CheckBoxController);
    QTreeWidgetItem* after = m_channelTree.addNodePropertyTree(node, nodeRow);
    if (figure) {
        for (int i = 0; i < node->getNumNodeChildren(); ++i) {
            auto* bone = qobject_cast<OxBone*>(node->getNodeChild(i));
            // A child bone that belongs to another figure is skipped. Each call gives back the row
            // after which the next bone goes, which keeps the bones in the order of the node's
            // children.
            if (bone && bone->getSkeleton() == figure)
                after = m_channelTree.addBoneItems(bone, nodeRow, after);
        }
    }
    return true;
}

// Opens the menu two pixels under the button: for a button 24 high, at y 26 in the button's own
// coordinates, mapped to the screen. The id must be known before applySelection can run, so the
// menu is finished with by then.
void OxPoseFilterFrame::showAdvOptions()
{
    applySelection(m_data.tree,
                   m_popup->chooseId(m_data.selectionButton->mapToGlobal(QPoint(0, m_data.selectionButton->height() + 2))));
}

void OxPoseFilterFrame::applySelection(QTreeWidget* tree, int entryId)
{
    // The pose frame finds morph paths in any case.
    OxPresetChannelTree::applySelection(tree, entryId, Qt::CaseInsensitive);
}
