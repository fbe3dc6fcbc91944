/*
 * Builds the options page for the mode the analysis found, hides the controls that do not apply to
 * it, and fills its list from the filter's shared names, which must be ready before construction.
 * The constructor ends by loading the stored switches through resetOptions; applyChanges stores
 * them again and blanks the unselected names for the writer. In the range and fitted groups, radio
 * id 0 is the choice stored as true.
 */
#include "oxwarpenfilterframe.h"

#include "oxappsettings.h"
#include "oxq3buttongroup.h"
#include "oxscene.h"
#include "oxwarpenfilter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char kGroup[] = "WarpenFilter";

QRadioButton* addRadio(OxQ3ButtonGroup* group, const QString& text, int id)
{
    auto* radio = new QRadioButton(text, group);
    group->addButton(radio, id);
    return radio;
}

} // namespace

// Members initialise in the order the class declares them, so the three groups must stay declared
// before the list and the fields that take them as parents.
OxWarpenFilterFrame::OxWarpenFilterFrame(int mode, QWidget* parent)
    : OxFileIOFrame(tr("Save Warpen Preset Options"), parent), m_mode(mode),
      m_range(new OxQ3ButtonGroup(tr("Animation Range"), Qt::Vertical, this)),
      m_data(new OxQ3ButtonGroup(tr("Data"), Qt::Vertical, this)),
      m_fitted(new OxQ3ButtonGroup(tr("Fitted Targets"), Qt::Vertical, this)), m_list(new QListWidget(m_data)),
      m_start(new QLineEdit(m_range)), m_end(new QLineEdit(m_range))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    addRadio(m_range, tr("Current Frame Only"), 0);
    m_range->layout()->addItem(new QSpacerItem(5, 5));
    addRadio(m_range, tr("Animated Range :"), 1);
    auto* row = new QWidget(m_range);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(5, 5, 5, 5);
    rowLayout->setSpacing(5);
    for (const auto& field : {qMakePair(tr("Start frame :"), m_start), qMakePair(tr("End frame :"), m_end)}) {
        auto* label = new QLabel(field.first, row);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The fields were created before this row existed, with the group as parent, so they are
        // moved here.
        field.second->setParent(row);
        field.second->setAlignment(Qt::AlignCenter);
        rowLayout->addWidget(label);
        rowLayout->addWidget(field.second);
    }
    m_range->layout()->addWidget(row);
    m_allWarpens = addRadio(m_data, tr("All Warpeners"), 0);
    m_selectedWarpens = addRadio(m_data, tr("Selected Warpener(s)"), 1);
    m_data->layout()->addWidget(m_list);
    addRadio(m_fitted, tr("Also affect ALL items fit to the figure"), 0);
    addRadio(m_fitted, tr("Also affect SELECTED items fit to the figure"), 1);
    layout->addWidget(m_range);
    layout->addWidget(m_data);
    layout->addWidget(m_fitted);

    if (mode == OxWarpenFilter::WarpenMode || mode == OxWarpenFilter::PropMode) {
        m_fitted->hide();
        m_fitted->setEnabled(false);
    }
    // In these modes the list holds target nodes or figures, so a choice between all and selected
    // deformers does not apply to it.
    if (mode == OxWarpenFilter::WarpenMode || mode == OxWarpenFilter::WarpenOnFigureMode)
        for (QRadioButton* radio : {m_allWarpens, m_selectedWarpens}) {
            radio->hide();
            radio->setEnabled(false);
        }
    // The list must be filled or hidden before resetOptions runs, because that checks whether it
    // is visible.
    setUpList(mode);
    connect(m_range, &OxQ3ButtonGroup::idClicked, this, &OxWarpenFilterFrame::rangeEnabled);
    connect(m_selectedWarpens, &QRadioButton::toggled, this, &OxWarpenFilterFrame::selectionToggled);
    resetOptions();
    resize(minimumSizeHint().expandedTo(QSize(250, 125)));
    setMinimumSize(size());
}

void OxWarpenFilterFrame::hideList()
{
    m_list->hide();
    m_list->setEnabled(false);
    m_data->hide();
    m_data->setEnabled(false);
    static_cast<QVBoxLayout*>(layout())->addStretch();
}

void OxWarpenFilterFrame::setUpList(int mode)
{
    const QStringList& names = OxWarpenFilter::sharedNames();
    const bool figureTargets = mode == OxWarpenFilter::WarpenMode || mode == OxWarpenFilter::WarpenOnFigureMode;
    // A single target or a figure's single deformer leaves nothing to choose, so the list goes; a
    // prop keeps its list even with one row.
    if ((figureTargets && names.size() == 1) || (mode == OxWarpenFilter::FigureMode && names.size() <= 1) ||
        (!figureTargets && mode != OxWarpenFilter::PropMode && mode != OxWarpenFilter::FigureMode))
        return hideList();
    // Deformers can be chosen in any number, but a target is one row, since the figure writer
    // works against one figure.
    const bool multi = mode == OxWarpenFilter::PropMode || mode == OxWarpenFilter::FigureMode;
    m_list->setSelectionMode(multi ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    m_list->addItems(names);
    if (mode != OxWarpenFilter::PropMode && m_list->count() > 0)
        m_list->item(0)->setSelected(true);
}

void OxWarpenFilterFrame::selectionToggled(bool state)
{
    m_list->setEnabled(state);
}

void OxWarpenFilterFrame::rangeEnabled(int which)
{
    m_start->setEnabled(which == 1);
    m_end->setEnabled(which == 1);
}

void OxWarpenFilterFrame::resetOptions()
{
    const OxAppSettings settings(QString::fromLatin1(kGroup));
    const bool saveAll = settings.getBoolValue(QStringLiteral("SaveAll"), true);
    (saveAll ? m_allWarpens : m_selectedWarpens)->setChecked(true);
    // Checking the All button on a new frame makes the other button emit no toggled signal, so the
    // list is disabled by hand; when the signal does come, it would enable a hidden list too.
    // isVisibleTo also works while the frame is not yet on screen.
    if (m_mode == OxWarpenFilter::PropMode || m_mode == OxWarpenFilter::FigureMode)
        m_list->setEnabled(!saveAll && m_list->isVisibleTo(this));
    m_fitted->setCheckedId(settings.getBoolValue(QStringLiteral("SaveAllConformers"), true) ? 0 : 1);
    m_range->setCheckedId(settings.getBoolValue(QStringLiteral("SaveCurFrame"), true) ? 0 : 1);
    rangeEnabled(m_range->checkedId());
    // Dividing by the step turns times into frame numbers: with a step of 160, an end time of 4800
    // shows as 30. Without a scene or a positive step, 1 is used, which avoids dividing by zero.
    const int step = oxScene && oxScene->getTimeStep() > 0 ? oxScene->getTimeStep() : 1;
    const OxTimeRange range = oxScene ? oxScene->getPlayRange() : OxTimeRange();
    m_start->setText(QString::number(range.start / step));
    m_end->setText(QString::number(range.end / step));
}

void OxWarpenFilterFrame::applyChanges()
{
    OxAppSettings settings(QString::fromLatin1(kGroup));
    settings.setBoolValue(QStringLiteral("SaveAll"), m_allWarpens->isChecked());
    settings.setBoolValue(QStringLiteral("SaveAllConformers"), m_fitted->checkedId() == 0);
    settings.setBoolValue(QStringLiteral("SaveCurFrame"), m_range->checkedId() == 0);
    QStringList& names = OxWarpenFilter::sharedNames();
    for (int row = 0; row < names.size(); ++row) {
        // item() is null past the last row, which covers a hidden list that was never filled.
        // Names are blanked, not removed, so the indexes still match the filter's lists; they come
        // back only when getOptionsFrame refills the list.
        const QListWidgetItem* item = m_list->item(row);
        if (!item || !item->isSelected())
            names[row].clear();
    }
}
