/*
 * Shows the choice between the current frame and a range of frames, and between all nodes of a
 * kind and the selected ones. The constructor builds both groups and then loads the stored options
 * into them; applyChanges() puts the choices back into the settings and the range, in ticks, into
 * the kind's state, where the filter finds it. Frames are shown and ticks are stored, with the
 * scene's time step as the factor between them.
 */
#include "oxnodepresetframe.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxhelpmgr.h"
#include "oxnodepresetkind.h"
#include "oxpresetframelayout.h"
#include "oxq3buttongroup.h"
#include "oxscene.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Takes plain C strings, as the kind's texts are only known at run time, and looks them up under
// one fixed translation context.
QString oxNodePresetText(const char* text)
{
    return QCoreApplication::translate("OxNodePresetFrame", text);
}

QLabel* oxNodePresetFieldLabel(const char* text, QWidget* parent)
{
    auto* label = new QLabel(oxNodePresetText(text), parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

OxNodePresetFrame::OxNodePresetFrame(const OxNodePresetKind& kind)
    : OxFileIOFrame(oxNodePresetText(kind.frameTitle), nullptr, QString()), m_kind(kind)
{
    QVBoxLayout* layout = OxPresetFrameLayout::create(this);
    buildRangeGroup();
    layout->addWidget(m_rangeGroup);
    buildDataGroup();
    layout->addWidget(m_dataGroup);
    layout->addStretch();
    connect(m_rangeGroup, &OxQ3ButtonGroup::idClicked, this, &OxNodePresetFrame::rangeEnabled);
    // Both groups must exist by now, since resetting touches the buttons and fields of each.
    resetOptions();

    // expandedTo() takes the larger value per dimension: a current size of 100 by 30 and a hint of
    // 430 by 120 give 430 by 150. The result also becomes the lower limit for resizing.
    resize(size().expandedTo(QSize(400, 150)).expandedTo(minimumSizeHint()));
    setMinimumSize(size());
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr) {
        for (OxQ3ButtonGroup* group : {m_rangeGroup, m_dataGroup})
            help->setOnlineHelp(group, group->title(), QString());
    }
}

void OxNodePresetFrame::buildRangeGroup()
{
    m_rangeGroup = new OxQ3ButtonGroup(oxNodePresetText("Animation Range"), Qt::Vertical, this);
    m_rangeGroup->setObjectName(QLatin1String(m_kind.rangeGroupName));
    m_currentFrame = new QRadioButton(oxNodePresetText("Current Frame Only"));
    // Ids 0 and 1 are the contract with resetOptions() and rangeEnabled(); 1 stands for the
    // animated range.
    m_rangeGroup->addButton(m_currentFrame, 0);
    // The layout takes ownership of the spacer.
    m_rangeGroup->layout()->addItem(new QSpacerItem(5, 5));
    m_animatedRange = new QRadioButton(oxNodePresetText("Animated Range :"));
    m_rangeGroup->addButton(m_animatedRange, 1);
    auto* fields = new QWidget(m_rangeGroup);
    auto* row = new QHBoxLayout(fields);
    row->setContentsMargins(5, 5, 5, 5);
    row->setSpacing(5);
    m_startField = new QLineEdit(fields);
    m_startField->setAlignment(Qt::AlignCenter);
    m_endField = new QLineEdit(fields);
    m_endField->setAlignment(Qt::AlignCenter);
    row->addWidget(oxNodePresetFieldLabel("Start frame :", fields));
    row->addWidget(m_startField);
    row->addWidget(oxNodePresetFieldLabel("End frame :", fields));
    row->addWidget(m_endField);
    m_rangeGroup->layout()->addWidget(fields);
}

void OxNodePresetFrame::buildDataGroup()
{
    m_dataGroup = new OxQ3ButtonGroup(oxNodePresetText("Data"), Qt::Vertical, this);
    m_dataGroup->setObjectName(QLatin1String(m_kind.dataGroupName));
    m_allNodes = new QRadioButton(oxNodePresetText(m_kind.allButton));
    m_dataGroup->addButton(m_allNodes, 0);
    m_selectedNodes = new QRadioButton(oxNodePresetText(m_kind.selectedButton));
    m_dataGroup->addButton(m_selectedNodes, 1);
}

void OxNodePresetFrame::resetOptions()
{
    const OxAppSettings settings(QLatin1String(m_kind.settingsGroup));
    const OxTimeRange playRange = oxScene ? oxScene->getPlayRange() : OxTimeRange();
    // Falls back to 1 without a scene or with a step that is not positive, because the ticks are
    // divided by it below.
    const int step = oxScene && oxScene->getTimeStep() > 0 ? oxScene->getTimeStep() : 1;
    // Without selected nodes "all" wins over the stored setting, as the other button is disabled
    // below.
    const bool all = settings.getBoolValue(QStringLiteral("SaveAll"), false) || !m_kind.state->selectedExist;
    const bool current = settings.getBoolValue(QStringLiteral("SaveCurFrame"), true);
    m_dataGroup->setCheckedId(all ? 0 : 1);
    m_selectedNodes->setEnabled(m_kind.state->selectedExist);
    m_rangeGroup->setCheckedId(current ? 0 : 1);
    // Called directly so that the fields match the button chosen here without waiting for a click.
    rangeEnabled(m_rangeGroup->checkedId());
    // Whole frames from ticks: with a step of 160, a play range ending at tick 4800 shows 30. The
    // fields start from the play range and not from the range stored last.
    m_startField->setText(QString::number(playRange.start / step));
    m_endField->setText(QString::number(playRange.end / step));
}

void OxNodePresetFrame::applyChanges()
{
    OxAppSettings settings(QLatin1String(m_kind.settingsGroup));
    settings.setBoolValue(QStringLiteral("SaveAll"), m_allNodes->isChecked());
    settings.setBoolValue(QStringLiteral("SaveCurFrame"), m_currentFrame->isChecked());
    // The way back from frames to ticks: frame 30 with a step of 160 is stored as 4800. The range
    // is stored for the current frame choice too, but the filter fits it to the scene only for an
    // animated save.
    const int step = oxScene ? oxScene->getTimeStep() : 1;
    // Text that is not a whole number reads as frame 0.
    m_kind.state->rangeStart = step * m_startField->text().toInt();
    m_kind.state->rangeEnd = step * m_endField->text().toInt();
}

// Any other id, including one for no checked button, disables both fields.
void OxNodePresetFrame::rangeEnabled(int which)
{
    m_startField->setEnabled(which == 1);
    m_endField->setEnabled(which == 1);
}
