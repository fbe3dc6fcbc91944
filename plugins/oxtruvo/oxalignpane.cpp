/*
 * Builds the three axis groups and the Apply button, and turns their state into requests for
 * OxAlignPass. Changes of choice, check box or scene selection lead to refresh(), which shows or
 * hides the value rows and enables Apply. That enabled state is then the stored verdict on the
 * selection: applyAlignment(), reached from the button and from the menu action, reads it instead
 * of judging again. Typed values do not take part in it and are tested only when the alignment is
 * applied.
 */
#include "oxalignpane.h"

#include "oxactionmenu.h"
#include "oxalignchoicebox.h"
#include "oxalignpass.h"
#include "oxapp.h"
#include "oxhelpmgr.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxnode.h"
#include "oxscene.h"
#include "oxunitbox.h"
#include "oxxalignbox.h"
#include "oxyalignbox.h"
#include "oxzalignbox.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Does nothing when there is no application object or it has no help manager, so the pane can be
// built without either.
void setHelp(QWidget* widget, const QString& title, const QString& whatsThis)
{
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(widget, title, whatsThis);
}

// Margins and spacings of every layout of the pane.
void space(QLayout* layout, int metric)
{
    layout->setContentsMargins(metric, metric, metric, metric);
    layout->setSpacing(metric);
}

} // namespace

OxAlignPane::OxAlignPane(QWidget* parent) : OxPane(QStringLiteral("Align"), parent)
{
    // The margin and spacing come from the style's custom metric, so the pane's density follows
    // the style in use.
    const int metric = style()->pixelMetric(QStyle::PM_CustomBase);
    auto* layout = new QVBoxLayout(this);
    space(layout, metric);
    addAxis(OxAlignChoices::X, tr("X Axis:"), "TruvoX", new OxXalignBox);
    addAxis(OxAlignChoices::Y, tr("Y Axis:"), "TruvoY", new OxYalignBox);
    addAxis(OxAlignChoices::Z, tr("Z Axis:"), "TruvoZ", new OxZalignBox);
    m_apply = new QPushButton(tr("Apply"), this);
    m_apply->setObjectName(QStringLiteral("TruvoApply"));
    oxRegisterStaticObject(m_apply);
    setHelp(m_apply, tr("Apply"),
            tr("Lines up the selected items by the choices above, in the order they were selected. One Undo takes the "
               "whole alignment back."));
    layout->addWidget(m_apply);
    layout->addStretch(1);
    // Taken while the value rows still count in the layout; refresh() hides them further down, and
    // the minimum size keeps room for them.
    setMinimumSize(minimumSizeHint());
    connect(m_apply, &QPushButton::clicked, this, &OxAlignPane::onApply);
    // reset() and refresh() go through all three entries of m_axes, and refresh() also uses
    // m_apply, so both must come after the controls are made.
    reset();
    refresh();
    // Apply depends on the selection as well as on the controls. Without a scene the selection
    // counts as 0 nodes and Apply stays disabled.
    if (oxScene)
        connect(oxScene, &OxScene::nodeSelectionListChanged, this, &OxAlignPane::refresh);
}

// Builds one axis group and records its controls in m_axes under the axis value. The choice box
// arrives without a parent, and the group owns it from setParent() on.
void OxAlignPane::addAxis(OxAlignChoices::Axis axis, const QString& title, const char* objectName, OxAlignChoiceBox* choice)
{
    const int metric = style()->pixelMetric(QStyle::PM_CustomBase);
    auto* group = new QGroupBox(title, this);
    group->setObjectName(QLatin1String(objectName));
    auto* groupLayout = new QVBoxLayout(group);
    space(groupLayout, metric);
    choice->setParent(group);
    oxRegisterStaticObject(choice);
    groupLayout->addWidget(choice);
    auto* row = new QWidget(group);
    auto* rowLayout = new QHBoxLayout(row);
    space(rowLayout, metric);
    AxisControls& controls = m_axes[size_t(axis)];
    controls.choice = choice;
    controls.check = new QCheckBox(row);
    controls.value = new QLineEdit(row);
    // setValidator() does not take ownership, so the line edit is made the validator's parent and
    // they are destroyed together.
    controls.value->setValidator(new QDoubleValidator(controls.value));
    controls.value->setAlignment(Qt::AlignRight);
    controls.unit = new OxUnitBox(row);
    rowLayout->addWidget(controls.check);
    rowLayout->addWidget(controls.value, 1);
    rowLayout->addWidget(controls.unit);
    groupLayout->addWidget(row);
    layout()->addWidget(group);
    setHelp(group, title,
            tr("How the selected items line up along this axis: their box edges, centres or origins aligned with the "
               "first item or on a grid, stacked one against the next with an optional gap, or spread evenly between "
               "the first and the last item."));
    // activated is emitted for the user's choices only, not for setCurrentIndex(), so code that
    // sets an index has to update the rows itself, as reset() does.
    connect(choice, QOverload<int>::of(&QComboBox::activated), this, &OxAlignPane::refresh);
    // The check box matters to Apply too: ticking To Grid makes an align choice possible with a
    // single selected node.
    connect(controls.check, &QCheckBox::clicked, this, &OxAlignPane::refresh);
}

// Entries follow the Axis values, X first. Text that does not parse as a number is read as 0
// before the unit conversion.
OxAlignRequests OxAlignPane::requests() const
{
    OxAlignRequests requests;
    for (size_t axis = 0; axis < m_axes.size(); ++axis) {
        const AxisControls& controls = m_axes[axis];
        requests[axis] = {controls.choice->currentIndex(), controls.check->isChecked(),
                          controls.unit->toCentimetres(controls.value->text().toFloat())};
    }
    return requests;
}

// Setting the index from code does not emit activated, so the labels and visibility of the rows
// are brought up to date at the end.
void OxAlignPane::reset()
{
    for (const AxisControls& controls : m_axes) {
        controls.choice->setCurrentIndex(OxAlignChoices::NoChange);
        controls.value->setText(QStringLiteral("1.0"));
        controls.unit->setCurrentIndex(0);
    }
    updateUnitEnabled();
}

void OxAlignPane::onApply()
{
    applyAlignment();
}

// Nothing moves unless both checks pass. The menu action comes here directly, so a disabled Apply
// button does not keep this from being called.
void OxAlignPane::applyAlignment()
{
    const OxAlignRequests asked = requests();
    QWidget* window = oxApp ? oxApp->getInterface() : nullptr;
    // A disabled Apply stands for two different causes. The choices tell them apart: with at least
    // one made, the selection is at fault, otherwise the missing choice is.
    if (!m_apply->isEnabled()) {
        const bool anyChoice = std::any_of(asked.begin(), asked.end(), [](const OxAlignRequest& r) { return r.choice != 0; });
        OxMessageBox::warning(window, tr("Selection Error"),
                              anyChoice ? tr("This action requires two or more items within the scene to be selected.")
                                        : tr("This action requires an Align Option to be chosen in the Align tab."));
        return;
    }
    // The grid size becomes a divisor in OxAlignPass::snap(), so a checked zero must end the run
    // here, before any node has moved.
    if (std::any_of(asked.begin(), asked.end(), [](const OxAlignRequest& r) { return r.checked && r.value == 0.0f; })) {
        OxMessageBox::warning(window, tr("Invalid Value"), tr("All \"To Grid\" values must be non-zero."));
        return;
    }
    OxAlignPass::run(asked);
}

// Align choices label the row To Grid, stack choices Spacing. No Change and distribute choices use
// no value, so their rows are hidden, though the controls keep their contents.
void OxAlignPane::updateUnitEnabled()
{
    for (const AxisControls& controls : m_axes) {
        const int choice = controls.choice->currentIndex();
        const bool align = OxAlignChoices::isAlign(choice), stack = OxAlignChoices::isStack(choice);
        controls.check->setText(align ? tr("To Grid :") : stack ? tr("Spacing :") : QString());
        for (QWidget* widget :
             {static_cast<QWidget*>(controls.check), static_cast<QWidget*>(controls.value), static_cast<QWidget*>(controls.unit)})
            widget->setVisible(align || stack);
    }
}

// Decides whether Apply is enabled, from the choices, the number of selected nodes and the figures
// they belong to.
bool OxAlignPane::selectionSuitsChoices() const
{
    const OxAlignRequests asked = requests();
    const auto any = [&asked](auto test) { return std::any_of(asked.begin(), asked.end(), test); };
    if (!any([](const OxAlignRequest& r) { return r.choice != 0; }))
        return false;
    const int count = oxScene ? oxScene->getNumSelectedNodes() : 0;
    // A single node may snap to a grid; only align choices use one.
    const bool grid = any([](const OxAlignRequest& r) { return OxAlignChoices::isAlign(r.choice) && r.checked; });
    // The strictest choice on any axis sets the count. One node passes only with a checked align
    // choice, two pass for align and stack, and distribute needs three, because the first and last
    // stay in place and only those between them move.
    if (count < 1 || (count < 2 && !grid) ||
        (count < 3 && any([](const OxAlignRequest& r) { return OxAlignChoices::isDistribute(r.choice); })))
        return false;
    // A bone moves through its figure: two nodes of one figure cannot both be placed.
    QSet<const OxSkeleton*> figures;
    for (int i = 0; i < count; ++i) {
        const OxSkeleton* figure = oxScene->getSelectedNode(i)->getSkeleton();
        if (figure && figures.contains(figure))
            return false;
        // Nodes without a figure insert null here; the test above asks for a non-null figure
        // first, so several of them can be selected together.
        figures.insert(figure);
    }
    return true;
}

// The one place that renews both the rows and Apply; it is connected to the controls and to the
// scene's selection signal.
void OxAlignPane::refresh()
{
    updateUnitEnabled();
    m_apply->setEnabled(selectionSuitsChoices());
}

// The entry is named by the class name of the reset action, so renaming OxAPResetAction means
// changing this string as well.
void OxAlignPane::buildOptionsMenu(OxActionMenu* menu)
{
    menu->insertAction(QStringLiteral("OxAPResetAction"), -1);
}

int OxAlignPane::getOptionsMenuVersion()
{
    return 1;
}
