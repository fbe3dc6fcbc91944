/*
 * Shows and edits the simulation parameters of the selected panels through fabric sliders, a layer
 * field and a panel list. The kFabric table drives the sliders: their building, unit conversion
 * and access to CSimParams. An edit opens an undo hold in beginPanelParamEdit, emits
 * SimParamsChanged from sendChange with a mask saying what counts, and accepts the hold in
 * endPanelParamEdit. The other way, UpdateUISimParams reads the selected panels back into the
 * widgets with their signals blocked, so that showing a value is not taken for an edit.
 */
#include "optpaneltab.h"

#include "csimparams.h"
#include "opanel.h"
#include "optclothnodedata.h"
#include "optclothwidgets.h"
#include "optfloatlabel.h"
#include "optpanellistview.h"
#include "oxappsettings.h"
#include "oxdropbutton.h"
#include "oxfloatslider.h"
#include "oxmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxundostackhold.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const char* const kSettingsGroup = "OptiTex";
const char* const kLimitsKey = "PanelSettingsLimits";
// Shared by the fabric and layer edits, which all end in endPanelParamEdit.
const char* const kStepCaption = "Panel Properties Change";

// One fabric parameter: its slider, its field of the panels' set (engine
// value = slider value × multiplier ÷ divisor) and its summary row.
struct FabricParameter {
    const char* label;
    const char* sliderName;
    // Sent as ParamMask with the set, to tell the receiver which field was filled.
    unsigned mask;
    // In slider units, not engine units.
    float minimum, maximum;
    // A Stretch X of 5 goes out as 5 × 1000 ÷ 1 = 5000, a shrink of 30 as 30 × 1 ÷ 100 = 0.3.
    double multiplier, divisor;
    // The accessors deal in double whatever the field's type; Shear and the shrink fields are cast
    // to and from float inside them.
    double (*get)(const CSimParams&);
    void (*set)(CSimParams&, double);
    const char* summaryLabelName;
    const char* summaryValueName;
};

// Rows are reached by Fabric value, so their order must be that of the enum. The handler table in
// connectSignals follows the same order; a new parameter needs a row in both.
const FabricParameter kFabric[OptPanelTab::FabricCount] = {
    {"Bend Resistance", "OptPanelBendSlider", CSimParams::MaskBendSpringConst, 1, 5000, 1, 1,
     [](const CSimParams& p) { return p.BendSpringConst; }, [](CSimParams& p, double v) { p.BendSpringConst = v; },
     "OptPanelTabBendFreeLabel", "OptPanelTabBendFreeValue"},
    {"Shear Resistance", "OptPanelShearSlider", CSimParams::MaskShear, 1, 5000, 1, 1,
     [](const CSimParams& p) { return double(p.Shear); }, [](CSimParams& p, double v) { p.Shear = float(v); },
     "OptPanelTabShearFreeLabel", "OptPanelTabShearFreeValue"},
    {"Stretch X Resistance", "OptPanelStretchXSlider", CSimParams::MaskSpringConstX, 1, 5000, 1000, 1,
     [](const CSimParams& p) { return p.SpringConstX; }, [](CSimParams& p, double v) { p.SpringConstX = v; },
     "OptPanelTabStretchXFreeLabel", "OptPanelTabStrecthXFreeValue"},
    {"Stretch Y Resistance", "OptPanelStretchYSlider", CSimParams::MaskSpringConstY, 1, 5000, 1000, 1,
     [](const CSimParams& p) { return p.SpringConstY; }, [](CSimParams& p, double v) { p.SpringConstY = v; },
     "OptPanelTabStretchYFreeLabel", "OptPanelTabStretchYFreeValue"},
    {"Damping", "OptPanelDampingSlider", CSimParams::MaskSpringDamping, 0, 100, 1, 1,
     [](const CSimParams& p) { return p.SpringDamping; }, [](CSimParams& p, double v) { p.SpringDamping = v; },
     "OptPanelTabDampingFreeLabel", "OptPanelTabDampingFreeValue"},
    {"Shrink X%", "OptPanelShrinkXSlider", CSimParams::MaskShrinkX, -30, 30, 1, 100,
     [](const CSimParams& p) { return double(p.ShrinkX); }, [](CSimParams& p, double v) { p.ShrinkX = float(v); },
     "OptPanelTabShrinkXFreeLabel", "OptPanelTabShrinkXFreeValue"},
    {"Shrink Y%", "OptPanelShrinkYSlider", CSimParams::MaskShrinkY, -30, 30, 1, 100,
     [](const CSimParams& p) { return double(p.ShrinkY); }, [](CSimParams& p, double v) { p.ShrinkY = float(v); },
     "OptPanelTabShrinkYFreeLabel", "OptPanelTabShrinkYFreeValue"},
    {"Weight", "OptPanelWeightSlider", CSimParams::MaskSquareUnitMass, 1, 1000, 1, 10000,
     [](const CSimParams& p) { return p.SquareUnitMass; }, [](CSimParams& p, double v) { p.SquareUnitMass = v; },
     "OptPanelTabWeightFreeLabel", "OptPanelTabWeightFreeValue"},
    {"Friction", "OptPanelFrictionSlider", CSimParams::MaskFriction, 0, 2, 1, 1, [](const CSimParams& p) { return p.Friction; },
     [](CSimParams& p, double v) { p.Friction = v; }, "OptPanelTabFrictionFreeLabel", "OptPanelTabFrictionFreeValue"},
};

OPanel* panelOf(const OxMaterial* material)
{
    // Null for a null material, for one without the data item and for an item of another class.
    return material ? qobject_cast<OPanel*>(material->findDataItem(QStringLiteral("OPanelData"))) : nullptr;
}

// The selected materials of every garment's current shape, in scene order.
QList<OxMaterial*> selectedMaterials()
{
    QList<OxMaterial*> materials;
    for (int i = 0; oxScene && i < oxScene->getNumNodes(); ++i) {
        const OxNode* node = oxScene->getNode(i);
        // A node without cloth data or an object leaves the shape null, and the inner loop then
        // makes no pass.
        const OxShape* shape = OptClothNodeData::find(node) && node->getObject() ? node->getObject()->getCurrentShape() : nullptr;
        for (int m = 0; shape && m < shape->getNumMaterials(); ++m)
            if (OxMaterial* material = shape->getMaterial(m); material && material->isSelected())
                materials.append(material);
    }
    return materials;
}

// Wraps a layout in a named widget, which takes ownership of it. The widget belongs to the parent;
// with a null parent it has no owner until it is placed, as the scroll contents are by setWidget.
QWidget* makeBox(QWidget* parent, const QString& name, QBoxLayout* layout, int margin, int spacing)
{
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    box->setLayout(layout);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return box;
}

} // namespace

OptPanelTab::OptPanelTab(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("clothPanePanelTab"));
    const int spacing = OptClothWidgets::layoutSpacing();
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("OptPanelTabBoxLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    buildSelectionRow(this, layout);

    // Not a child of this tab, so the destructor has to delete it.
    m_popupList = new OptPanelListView;
    auto* splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("OptPanelTabSelectionSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_dockedList = new OptPanelListView(splitter);
    m_dockedList->setMinimumWidth(70);
    // Hidden to match the switch button, which starts unchecked; setSelectionAsList shows it.
    m_dockedList->hide();
    m_scrollArea = new QScrollArea(splitter);
    m_scrollArea->setObjectName(QStringLiteral("PanelTabScrollView"));
    m_scrollArea->setWidgetResizable(true);
    // Index 1 is the scroll area, because the docked list was put in the splitter first. It takes
    // the spare width.
    splitter->setStretchFactor(1, 100);
    layout->addWidget(splitter);

    QWidget* contents = makeBox(nullptr, QStringLiteral("OptPanelTabScrollContents"), new QVBoxLayout, 0, 0);
    contents->layout()->addWidget(buildPropertyView(contents));
    contents->layout()->addWidget(buildValueSummary(contents));
    auto* spacer = new QWidget(contents);
    spacer->setObjectName(QStringLiteral("OptPanelSpacer"));
    // The cast is needed because only QBoxLayout takes a stretch factor in addWidget. The
    // stretched spacer keeps the views above it at the top.
    static_cast<QBoxLayout*>(contents->layout())->addWidget(spacer, 100);
    m_scrollArea->setWidget(contents);

    m_limits->setChecked(OxAppSettings(QLatin1String(kSettingsGroup)).getBoolValue(QLatin1String(kLimitsKey), true));
    // Called by hand because the signal is not connected yet, and toggled would stay silent anyway
    // for a stored false, the box's initial state.
    limitsToggled(m_limits->isChecked());
    for (QWidget* widget : std::initializer_list<QWidget*>{m_switchButton, m_selectionButton, m_popupList, m_dockedList,
                                                           m_layerEdit, m_layerUp, m_layerDown, m_limits})
        OptClothWidgets::registerHelp(widget, widget->objectName(), QString());
    for (OxFloatSlider* slider : m_sliders)
        OptClothWidgets::registerHelp(slider, slider->getLabel(), QString());
    connectSignals();
    // Comes last, since it touches the widgets built above. With nothing selected it leaves both
    // views hidden.
    UpdateUISimParams();
}

OptPanelTab::~OptPanelTab()
{
    // Its parent is the main window, if there is one, so it would otherwise outlive the tab.
    delete m_popupList;
}

OptPanelListView* OptPanelTab::getPopupList() const
{
    return m_popupList;
}

void OptPanelTab::buildSelectionRow(QWidget* parent, QLayout* layout)
{
    QWidget* row =
        makeBox(parent, QStringLiteral("OptPanelTabSelectionHBox"), new QHBoxLayout, 0, OptClothWidgets::layoutSpacing());
    m_switchButton = new QPushButton(row);
    m_switchButton->setObjectName(QStringLiteral("SelectionSwitchButton"));
    m_switchButton->setCheckable(true);
    m_switchButton->setFixedSize(20, 20);
    QIcon icon;
    // The On picture belongs to the checked state, in which the docked list is shown in place of
    // the drop button.
    icon.addPixmap(style()->standardPixmap(QStyle::SP_FileDialogDetailedView), QIcon::Normal, QIcon::On);
    icon.addPixmap(style()->standardPixmap(QStyle::SP_FileDialogListView), QIcon::Normal, QIcon::Off);
    m_switchButton->setIcon(icon);
    auto* label = new QLabel(tr("Selection:"), row);
    label->setObjectName(QStringLiteral("OptPanelTabSelectionLabel"));
    m_selectionButton = new OxDropButton(row, QStringLiteral("OptPanelTabSelectionDropButton"));
    m_selectionButton->setMinimumHeight(20);
    m_selectionButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_switchButton, label, m_selectionButton})
        row->layout()->addWidget(widget);
    layout->addWidget(row);
}

QWidget* OptPanelTab::buildPropertyView(QWidget* parent)
{
    const int spacing = OptClothWidgets::layoutSpacing();
    m_propertyView = makeBox(parent, QStringLiteral("OptPanelTabPropertyView"), new QVBoxLayout, spacing, spacing);
    QWidget* layerRow = makeBox(m_propertyView, QStringLiteral("OptPanelDrapeOrderHBox"), new QHBoxLayout, 0, spacing);
    auto* layerLabel = new QLabel(tr("Layer"), layerRow);
    layerLabel->setObjectName(QStringLiteral("OptPanelTabDrapeOrderLabel"));
    m_layerEdit = new QLineEdit(layerRow);
    m_layerEdit->setObjectName(QStringLiteral("OptPanelTabDrapeOrderEdit"));
    m_layerEdit->setMinimumWidth(30);
    m_layerEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Kept as a member because the edit goes without it while it shows the minimum and maximum
    // text, and gets it back afterwards.
    m_layerValidator = new QIntValidator(this);
    m_layerEdit->setValidator(m_layerValidator);
    m_layerUp = new QPushButton(QStringLiteral("+"), layerRow);
    m_layerUp->setObjectName(QStringLiteral("SimLevelPlsBtn"));
    m_layerDown = new QPushButton(QStringLiteral("-"), layerRow);
    m_layerDown->setObjectName(QStringLiteral("SimLevelMinBtn"));
    // The edit takes the spare width: the minimum and maximum text is long.
    for (QPushButton* step : {m_layerUp, m_layerDown})
        step->setMaximumWidth(2 * step->minimumSizeHint().height());
    for (QWidget* widget : std::initializer_list<QWidget*>{layerLabel, m_layerEdit, m_layerUp, m_layerDown})
        layerRow->layout()->addWidget(widget);
    m_propertyView->layout()->addWidget(layerRow);

    auto* group = new QGroupBox(tr("Cloth Properties"), m_propertyView);
    group->setObjectName(QStringLiteral("PanelGroup"));
    auto* groupLayout = new QVBoxLayout(group);
    QWidget* grid = makeBox(group, QStringLiteral("OptPanelClothTypeGrid"), new QVBoxLayout, 0, spacing);
    for (int f = 0; f < FabricCount; ++f) {
        OxFloatSlider* slider = OptClothWidgets::addFloatSlider(grid->layout(), tr(kFabric[f].label), kFabric[f].sliderName,
                                                                kFabric[f].minimum, kFabric[f].maximum, 1);
        slider->setSizePolicy(QSizePolicy::Expanding, slider->sizePolicy().verticalPolicy());
        slider->setMinimumWidth(110);
        // The table index is also the slider's index, so a Fabric value finds both the row and its
        // slider.
        m_sliders[f] = slider;
    }
    m_limits = new QCheckBox(tr("Limits"), grid);
    m_limits->setObjectName(QStringLiteral("OptPanelUseLimitsCheckBox"));
    grid->layout()->addWidget(m_limits);
    groupLayout->addWidget(grid);
    m_propertyView->layout()->addWidget(group);
    // Stays hidden until UpdateUISimParams finds a selected material.
    m_propertyView->hide();
    return m_propertyView;
}

QWidget* OptPanelTab::buildValueSummary(QWidget* parent)
{
    const int spacing = OptClothWidgets::layoutSpacing();
    m_valueSummary = new QWidget(parent);
    m_valueSummary->setObjectName(QStringLiteral("OptPanelTabFreePropertyView"));
    auto* grid = new QGridLayout(m_valueSummary);
    grid->setContentsMargins(spacing, spacing, spacing, spacing);
    grid->setSpacing(spacing);
    for (int f = 0; f < FabricCount; ++f) {
        auto* label = new QLabel(tr(kFabric[f].label), m_valueSummary);
        label->setObjectName(QLatin1String(kFabric[f].summaryLabelName));
        // Filled from the slider of the same index in updateValueLabels, so the summary never
        // reads the panels itself.
        m_valueLabels[f] = new OptFloatLabel(m_valueSummary, QLatin1String(kFabric[f].summaryValueName));
        grid->addWidget(label, f, 0);
        grid->addWidget(m_valueLabels[f], f, 1);
    }
    m_valueSummary->hide();
    return m_valueSummary;
}

void OptPanelTab::connectSignals()
{
    using ChangedSlot = void (OptPanelTab::*)(float);
    using EndSlot = void (OptPanelTab::*)();
    // One pair per fabric parameter, in the order of kFabric, since the loop below joins slider f
    // to pair f. A swapped pair would send one slider's value as another parameter.
    const struct {
        ChangedSlot changed;
        EndSlot end;
    } handlers[FabricCount] = {{&OptPanelTab::BendSpringConstChanged, &OptPanelTab::BendSpringConstEditEnd},
                               {&OptPanelTab::ShearChanged, &OptPanelTab::ShearEditEnd},
                               {&OptPanelTab::SpringConstXChanged, &OptPanelTab::SpringConstXEditEnd},
                               {&OptPanelTab::SpringConstYChanged, &OptPanelTab::SpringConstYEditEnd},
                               {&OptPanelTab::SpringDampingChanged, &OptPanelTab::SpringDampingEditEnd},
                               {&OptPanelTab::ShrinkXChanged, &OptPanelTab::ShrinkXEditEnd},
                               {&OptPanelTab::ShrinkYChanged, &OptPanelTab::ShrinkYEditEnd},
                               {&OptPanelTab::SquareUnitMassChanged, &OptPanelTab::SquareUnitMassEditEnd},
                               {&OptPanelTab::FrictionChanged, &OptPanelTab::FrictionEditEnd}};
    for (int f = 0; f < FabricCount; ++f) {
        connect(m_sliders[f], &OxFloatSlider::valueChanged, this, handlers[f].changed);
        connect(m_sliders[f], &OxSlider::editStart, this, &OptPanelTab::beginPanelParamEdit);
        connect(m_sliders[f], &OxSlider::editEnd, this, handlers[f].end);
        connect(m_sliders[f], &OxSlider::editCancelled, this, &OptPanelTab::cancelPanelParamEdit);
    }
    // Return and leaving the edit both finish it.
    connect(m_layerEdit, &QLineEdit::editingFinished, this, &OptPanelTab::SimLevelChanged);
    // Needed for the time the edit has no validator, when its text is the minimum and maximum of
    // mixed layers.
    connect(m_layerEdit, &QLineEdit::textChanged, this, &OptPanelTab::SimLevelTextChanged);
    connect(m_layerUp, &QPushButton::clicked, this, &OptPanelTab::SimLevelPlsBtnClicked);
    connect(m_layerDown, &QPushButton::clicked, this, &OptPanelTab::SimLevelMinBtnClicked);
    connect(m_switchButton, &QPushButton::toggled, this, &OptPanelTab::setSelectionAsList);
    connect(m_selectionButton, &QPushButton::clicked, this, &OptPanelTab::doSelectionPopup);
    connect(m_limits, &QCheckBox::toggled, this, &OptPanelTab::limitsToggled);
    // Without a scene the tab's own widgets are still connected; only the scene's signals are left
    // out.
    if (!oxScene)
        return;
    connect(oxScene, &OxScene::nodeRemoved, this, &OptPanelTab::nodeRemoved);
    // Only the docked list follows the scene. The popup list is rebuilt at each opening instead.
    connect(oxScene, &OxScene::nodeAdded, m_dockedList, &OptPanelListView::nodeAdded);
    connect(oxScene, &OxScene::nodeRemoved, m_dockedList, &OptPanelListView::nodeRemoved);
    connect(oxScene, &OxScene::sceneLoaded, m_dockedList, &OptPanelListView::setupList);
}

double OptPanelTab::toEngine(Fabric fabric, float value)
{
    return double(value) * kFabric[fabric].multiplier / kFabric[fabric].divisor;
}

// Inverse of toEngine: a Weight of 0.025 in the set gives 0.025 × 10000 ÷ 1 = 250 on the slider.
float OptPanelTab::fromEngine(Fabric fabric, double value)
{
    return float(value * kFabric[fabric].divisor / kFabric[fabric].multiplier);
}

void OptPanelTab::beginPanelParamEdit()
{
    // A hold still pending here belongs to an edit that never reached its end, so it is dropped,
    // not accepted.
    if (m_pendingStep)
        m_pendingStep->drop();
    // Frees the old hold before the new one is made. Assigning the new one directly would
    // construct it while the old one still existed.
    m_pendingStep.reset();
    m_pendingStep = std::make_unique<OxUndoStackHold>();
    // From here until the end or cancel, fabricChanged ignores the slider's value changes.
    m_editOpen = true;
}

// Accepts the open hold as one undo step. Without a hold, as after a cancel, it only clears the
// flag.
void OptPanelTab::endPanelParamEdit()
{
    if (m_pendingStep)
        m_pendingStep->accept(QLatin1String(kStepCaption));
    m_pendingStep.reset();
    m_editOpen = false;
}

// Ends the edit with nothing sent: the fabric value goes out only in fabricEditEnd, which a cancel
// does not call.
void OptPanelTab::cancelPanelParamEdit()
{
    if (m_pendingStep)
        m_pendingStep->drop();
    m_pendingStep.reset();
    m_editOpen = false;
}

void OptPanelTab::fabricChanged(Fabric fabric)
{
    // Between editStart and editEnd the slider's changes are passed over, and the last value is
    // sent once by fabricEditEnd. A change outside such an edit makes a complete edit of its own
    // below.
    if (m_editOpen)
        return;
    beginPanelParamEdit();
    fabricEditEnd(fabric);
}

void OptPanelTab::fabricEditEnd(Fabric fabric)
{
    const double value = toEngine(fabric, m_sliders[fabric]->getValue());
    // The value now goes to the whole selection, so the mark for differing panels no longer
    // applies.
    m_sliders[fabric]->setIndeterminate(false);
    sendChange(kFabric[fabric].mask, [fabric, value](CSimParams& set) { kFabric[fabric].set(set, value); });
    // Accepted only after sendChange has returned, so what directly connected receivers record
    // during the signal falls inside the hold.
    endPanelParamEdit();
}

void OptPanelTab::sendChange(unsigned mask, const std::function<void(CSimParams&)>& fill)
{
    // The set lives on this stack frame, so a receiver must use it during the signal and not keep
    // the pointer.
    CSimParams set;
    if (fill)
        fill(set);
    // Written after the fill, so the fill cannot alter it. The other fields carry nothing the mask
    // vouches for.
    set.ParamMask = mask;
    emit SimParamsChanged(&set);
}

// The slots from here to ShrinkYEditEnd only name their Fabric value. The float is ignored because
// fabricEditEnd reads the slider itself.
void OptPanelTab::SpringConstXChanged(float)
{
    fabricChanged(StretchX);
}

void OptPanelTab::SpringConstXEditEnd()
{
    fabricEditEnd(StretchX);
}

void OptPanelTab::SpringConstYChanged(float)
{
    fabricChanged(StretchY);
}

void OptPanelTab::SpringConstYEditEnd()
{
    fabricEditEnd(StretchY);
}

void OptPanelTab::SpringDampingChanged(float)
{
    fabricChanged(Damping);
}

void OptPanelTab::SpringDampingEditEnd()
{
    fabricEditEnd(Damping);
}

void OptPanelTab::SquareUnitMassChanged(float)
{
    fabricChanged(Weight);
}

void OptPanelTab::SquareUnitMassEditEnd()
{
    fabricEditEnd(Weight);
}

void OptPanelTab::BendSpringConstChanged(float)
{
    fabricChanged(Bend);
}

void OptPanelTab::BendSpringConstEditEnd()
{
    fabricEditEnd(Bend);
}

void OptPanelTab::ShearChanged(float)
{
    fabricChanged(Shear);
}

void OptPanelTab::ShearEditEnd()
{
    fabricEditEnd(Shear);
}

void OptPanelTab::FrictionChanged(float)
{
    fabricChanged(Friction);
}

void OptPanelTab::FrictionEditEnd()
{
    fabricEditEnd(Friction);
}

void OptPanelTab::ShrinkXChanged(float)
{
    fabricChanged(ShrinkX);
}

void OptPanelTab::ShrinkXEditEnd()
{
    fabricEditEnd(ShrinkX);
}

void OptPanelTab::ShrinkYChanged(float)
{
    fabricChanged(ShrinkY);
}

void OptPanelTab::ShrinkYEditEnd()
{
    fabricEditEnd(ShrinkY);
}

void OptPanelTab::SimLevelChanged()
{
    bool isNumber = false;
    // The text for mixed layers, such as "<Min 2> <Max 5>", is no number, so leaving the field
    // untouched changes no layer.
    const int layer = m_layerEdit->text().toInt(&isNumber, 10);
    if (!isNumber)
        return;
    beginPanelParamEdit();
    sendChange(CSimParams::MaskSimLevel, [layer](CSimParams& set) { set.SimLevel = layer; });
    // The selection was just given one layer, so the field is back to holding a plain number.
    m_layerEdit->setValidator(m_layerValidator);
    endPanelParamEdit();
}

void OptPanelTab::SimLevelTextChanged()
{
    // With a validator in place the edit checks typing itself. A missing one means the field was
    // showing the minimum and maximum text and the user has now changed it.
    if (m_layerEdit->validator())
        return;
    QString text = m_layerEdit->text();
    int position = 0;
    // A character added to "<Min 2> <Max 5>" leaves invalid text, which is cleared; a 7 typed over
    // the whole text is valid and stays. Clearing raises textChanged again with the validator
    // still off, but the nested call sees empty text, which is not Invalid, so it goes no deeper.
    if (m_layerValidator->validate(text, position) == QValidator::Invalid)
        m_layerEdit->clear();
    m_layerEdit->setValidator(m_layerValidator);
}

void OptPanelTab::stepLayer(unsigned mask)
{
    beginPanelParamEdit();
    // Start and finish enclose the whole step: the finish signal goes out only after the undo hold
    // has been accepted.
    emit startLayerEdit();
    // Nothing is filled in: the mask alone asks for a step up or down, so panels on different
    // layers need no common number.
    sendChange(mask, nullptr);
    // Reads the layers back, which also sets whether the minus button may be used again.
    UpdateUISimParams();
    endPanelParamEdit();
    emit finishLayerEdit();
}

void OptPanelTab::SimLevelPlsBtnClicked()
{
    stepLayer(CSimParams::MaskLayerUp);
}

void OptPanelTab::SimLevelMinBtnClicked()
{
    stepLayer(CSimParams::MaskLayerDown);
}

void OptPanelTab::PanelSelectionStateChanged(OxMaterial* material, bool selected)
{
    // The panel is told first. The refresh runs even for a material without a panel, since the
    // caption counts selected materials.
    if (OPanel* panel = panelOf(material))
        panel->setSelected(selected);
    UpdateUISimParams();
}

// Setting a slider or the layer text from code would otherwise start an edit. Each path out of
// UpdateUISimParams after blocking must unblock again, or the tab stops reacting to the user.
void OptPanelTab::blockEditSignals(bool block)
{
    for (OxFloatSlider* slider : m_sliders)
        slider->blockSignals(block);
    m_layerEdit->blockSignals(block);
}

void OptPanelTab::UpdateUISimParams()
{
    const QList<OxMaterial*> materials = selectedMaterials();
    if (materials.isEmpty()) {
        m_selectionButton->setText(tr("<None>"));
        m_propertyView->hide();
        m_valueSummary->hide();
        return;
    }
    // Counts materials, including those that give no panel values below.
    m_selectionButton->setText(materials.size() == 1 ? materials.first()->getLabel() : tr("<Multiple>"));
    m_dockedList->updateListSelection();
    m_propertyView->show();
    m_valueSummary->show();
    blockEditSignals(true);
    // Clears the marks of the previous selection, because the comparison below only ever sets
    // them.
    for (OxFloatSlider* slider : m_sliders)
        slider->setIndeterminate(false);
    m_layerEdit->setValidator(m_layerValidator);
    QList<const OPanel*> panels;
    // A material without a panel, or whose panel has no engine panel, has no parameters to show
    // and is left out.
    for (const OxMaterial* material : materials)
        if (const OPanel* panel = panelOf(material); panel && panel->getEnginePanel())
            panels.append(panel);
    if (panels.isEmpty()) {
        // The widgets keep their values here, but the signals have to be let through again before
        // returning.
        blockEditSignals(false);
        return;
    }
    // The first panel supplies the values shown; the others are only compared with it.
    CSimParams reference = panels.first()->getParameters();
    UpdateUIPhysParams(&reference);
    m_layerEdit->setText(QString::number(reference.SimLevel, 10));
    int lowest = reference.SimLevel;
    int highest = reference.SimLevel;
    for (const OPanel* panel : panels.mid(1)) {
        const CSimParams& params = panel->getParameters();
        // Compares engine values exactly, before any conversion to slider units, so the slightest
        // difference marks the slider as indeterminate.
        for (int f = 0; f < FabricCount; ++f)
            if (kFabric[f].get(params) != kFabric[f].get(reference))
                m_sliders[f]->setIndeterminate(true);
        lowest = std::min(lowest, params.SimLevel);
        highest = std::max(highest, params.SimLevel);
    }
    // Down is offered only if no panel would fall below 1: layers 2 and 3 allow it, layers 1 and 3
    // do not.
    m_layerDown->setEnabled(lowest > 1);
    if (lowest != highest) {
        // The missing validator is also the sign by which SimLevelTextChanged knows that the field
        // holds this text and not a layer. Layers 2, 5 and 3 give "<Min 2> <Max 5>".
        m_layerEdit->setValidator(nullptr);
        m_layerEdit->setText(tr("<Min %1> <Max %2>").arg(lowest).arg(highest));
    }
    blockEditSignals(false);
    // Comes after the values and the indeterminate marks are final, since the labels are updated
    // from the sliders.
    updateValueLabels();
}

// Puts a set's engine values on the sliders; a null set changes nothing. It does not block signals
// itself, so a caller that must not start edits has to block them first, as UpdateUISimParams
// does.
void OptPanelTab::UpdateUIPhysParams(CSimParams* params)
{
    if (!params)
        return;
    for (int f = 0; f < FabricCount; ++f)
        m_sliders[f]->setValue(fromEngine(Fabric(f), kFabric[f].get(*params)));
}

void OptPanelTab::updatePanelList()
{
    m_dockedList->setupList();
}

void OptPanelTab::setSelectionAsList(bool asList)
{
    // Button and docked list replace each other, and doSelectionPopup does nothing while the
    // button is hidden.
    m_selectionButton->setVisible(!asList);
    m_dockedList->setVisible(asList);
}

void OptPanelTab::doSelectionPopup()
{
    if (!m_selectionButton->isVisible() || !m_popupList)
        return;
    // Rebuilt at each opening, because this list is not connected to the scene's signals.
    m_popupList->setupList();
    // Global coordinates, since the popup is a window of its own and not placed inside the tab.
    const QPoint corner = m_selectionButton->mapToGlobal(m_selectionButton->rect().bottomLeft());
    const QWidget* contents = m_scrollArea->widget();
    m_popupList->showPopupAt(corner.x(), corner.y(), m_selectionButton->width(), contents ? contents->height() : 0);
}

// Applies the choice to the sliders and stores it for the next tab. The constructor's call writes
// back the value it has just read.
void OptPanelTab::limitsToggled(bool on)
{
    for (OxFloatSlider* slider : m_sliders)
        slider->setClamped(on);
    OxAppSettings(QLatin1String(kSettingsGroup)).setBoolValue(QLatin1String(kLimitsKey), on);
}

void OptPanelTab::nodeRemoved(OxNode* node)
{
    // Other nodes hold no panels, so their removal leaves the shown values as they are.
    if (OptClothNodeData::find(node))
        UpdateUISimParams();
}

// Relies on sliders and labels sharing the kFabric index.
void OptPanelTab::updateValueLabels()
{
    for (int f = 0; f < FabricCount; ++f)
        m_valueLabels[f]->updateFromSlider(m_sliders[f]);
}
