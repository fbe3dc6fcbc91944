// The render editor's Color, Filters and Levels pages.
#include "luedittexturedlg.h"

#include "lufilterlistview.h"
#include "luhistogramgraphwgt.h"
#include "luimagefilter.h"
#include "luimagelayer.h"
#include "lusliderfactory.h"
#include "oxfloatslider.h"
#include "oxq3buttongroup.h"
#include "oxq3popupmenu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

const char* const filterListHelp =
    QT_TRANSLATE_NOOP("LuEditTextureDlg", "<b>Filter List:</b><br>Select a filter from the list and any further options "
                                          "will be provided as appropriate to the filter.<br><br>The filter will be "
                                          "applied to the current Active image source.");
const char* const levelTypeHelp = QT_TRANSLATE_NOOP(
    "LuEditTextureDlg", "<b>Type:</b><br>The Histogram can display color information using a variety of different color "
                        "sets. Select the type of color information to display using the drop menu.<br>");
const char* const levelSlidersHelp = QT_TRANSLATE_NOOP(
    "LuEditTextureDlg",
    "<b>Histogram Adjustments:</b><br>Use the sliders to adjust the minimum, mid-point and maximum settings. The image "
    "will be updated and the histogram adjusted to display the revised color densities.");
const char* const adjustmentsHelp =
    QT_TRANSLATE_NOOP("LuEditTextureDlg", "<b>Adjustments:</b><br>Drag the sliders to make adjustments to the settings.<br>");

// Right-aligned, so that the text ends next to its control in the grid's second column.
QLabel* rowLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

QWidget* LuEditTextureDlg::buildColorPage(QWidget* parent)
{
    QVBoxLayout* box = nullptr;
    QWidget* page = newPage(parent, QStringLiteral("luColorWidget"), box);

    colorTypeGroup = new OxQ3ButtonGroup(tr("Color Display Type"), Qt::Horizontal, page);
    colorTypeGroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    colorTypeGroup->setWhatsThis(tr("<b>Color space:</b><br>"));
    connect(colorTypeGroup, &OxQ3ButtonGroup::idClicked, this, &LuEditTextureDlg::slotColorTypeChanged);
    auto* rgb = new QRadioButton(tr("RGB"), colorTypeGroup);
    rgb->setWhatsThis(tr("<b>RGB:</b><br>Displays the color channels using Red, Green and Blue.<br>"));
    colorTypeGroup->addButton(rgb);
    auto* hsv = new QRadioButton(tr("HSV"), colorTypeGroup);
    hsv->setWhatsThis(tr("<b>HSV:</b><br>Displays the color channels using Hue, Saturation and Value.<br>"));
    // The buttons are added without ids; the rest of the code counts on RGB being 0 and HSV being
    // 1, so their order matters.
    colorTypeGroup->addButton(hsv);
    colorTypeGroup->setCheckedId(0);
    box->addWidget(colorTypeGroup);

    auto* group = new QGroupBox(tr("Adjustments"), page);
    group->setWhatsThis(tr(adjustmentsHelp));
    auto* grid = new QGridLayout(group);
    const char* const names[] = {QT_TR_NOOP("Hue"), QT_TR_NOOP("Saturation"), QT_TR_NOOP("Value")};
    // One slot for each slider, in row order, because valueChanged carries only the value and not
    // which slider moved.
    void (LuEditTextureDlg::*const changed[])(float) = {&LuEditTextureDlg::slotColorChange1, &LuEditTextureDlg::slotColorChange2,
                                                        &LuEditTextureDlg::slotColorChange3};
    for (int row = 0; row < 3; ++row) {
        colorLabel[row] = rowLabel(tr(names[row]), group);
        grid->addWidget(colorLabel[row], row, 0);
        // A factor of 1 means no change, and the range allows up to three times as much.
        colorSlider[row] = createFloatSlider(group, 0.0f, 3.0f, 1.0f);
        connect(colorSlider[row], &OxFloatSlider::valueChanged, this, changed[row]);
        grid->addWidget(colorSlider[row], row, 1);
    }
    colorLabel[0]->setFixedWidth(50);
    box->addWidget(group);
    // Replaces the names given above by those of the layer's own colour type, and sets the sliders
    // to its factors. It needs the labels and sliders to exist.
    slotColorTypeChanged(activeLayer()->getColorType());
    box->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    return page;
}

void LuEditTextureDlg::slotColorTypeChanged(int newType)
{
    // Any id other than 1 counts as RGB, which also keeps the index into `names` within its two
    // rows.
    const int type = newType == 1 ? 1 : 0;
    const char* const names[2][3] = {{QT_TR_NOOP("Red"), QT_TR_NOOP("Green"), QT_TR_NOOP("Blue")},
                                     {QT_TR_NOOP("Hue"), QT_TR_NOOP("Saturation"), QT_TR_NOOP("Value")}};
    for (int i = 0; i < 3; ++i)
        if (colorLabel[i])
            colorLabel[i]->setText(tr(names[type][i]));
    {
        // Storing the type, the factors and three slider positions would otherwise compose the
        // result several times; updateResult below does it once.
        UpdateGuard guard(this);
        LuImageLayer* layer = activeLayer();
        // Another colour space starts from no change; the same keeps the factors.
        float values[3] = {1.0f, 1.0f, 1.0f};
        // The old type has to be read before setColorType replaces it. With RGB factors 1.5, 1, 1,
        // choosing RGB again keeps them, while choosing HSV gives 1, 1, 1. This is why
        // loadControlsFromLayer can call the slot without losing the layer's factors.
        if (layer->getColorType() == type)
            for (int i = 0; i < 3; ++i)
                values[i] = layer->getColorValue(i);
        layer->setColorType(type);
        layer->setColorValues(values[0], values[1], values[2]);
        for (int i = 0; i < 3; ++i)
            if (colorSlider[i])
                colorSlider[i]->setValue(values[i]);
    }
    updateResult();
}

// The three colour slots differ only in the index; setLayerValue keeps the other two factors.
void LuEditTextureDlg::slotColorChange1(float newVal)
{
    setLayerValue(0, newVal, &LuImageLayer::getColorValue, &LuImageLayer::setColorValues);
}

void LuEditTextureDlg::slotColorChange2(float newVal)
{
    setLayerValue(1, newVal, &LuImageLayer::getColorValue, &LuImageLayer::setColorValues);
}

void LuEditTextureDlg::slotColorChange3(float newVal)
{
    setLayerValue(2, newVal, &LuImageLayer::getColorValue, &LuImageLayer::setColorValues);
}

QWidget* LuEditTextureDlg::buildFiltersPage(QWidget* parent)
{
    QVBoxLayout* box = nullptr;
    QWidget* page = newPage(parent, QStringLiteral("luEffectsWidget"), box);
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    page->setWhatsThis(tr(filterListHelp));
    // Holds the filter list on the left and, while a filter with settings is selected, its options
    // widget on the right.
    filterOptionsLayout = new QHBoxLayout;
    filterOptionsLayout->setSpacing(0);
    filterOptionsLayout->setAlignment(Qt::AlignTop);
    box->addLayout(filterOptionsLayout);
    filterListView = buildFilterListView(page);
    filterListView->setWhatsThis(tr(filterListHelp));
    filterOptionsLayout->addWidget(filterListView);
    // The page becomes the parent of each options widget that selFilterChanged asks a filter for.
    filterOptionsParent = page;
    filterOptionsWidget = nullptr;
    box->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    return page;
}

// The rows are made from `filters` alone. Both sets come from the same function, so the list also
// serves the Secondary layer's filters.
LuFilterListView* LuEditTextureDlg::buildFilterListView(QWidget* parent)
{
    auto* view = new LuFilterListView(parent, QString());
    view->setFixedWidth(150);
    view->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    for (std::size_t i = 0; i < filters.size(); ++i) {
        auto* row = new QTreeWidgetItem(view);
        row->setText(0, QStringLiteral("  ") + filters[i]->getName());
        // The hidden second column keeps the row's position in the set.
        row->setText(1, QString::number(i));
    }
    // An empty selection gives null here, which selFilterChanged takes as no filter.
    connect(view, &QTreeWidget::itemSelectionChanged, this, [this, view] { selFilterChanged(view->selectedItems().value(0)); });
    return view;
}

void LuEditTextureDlg::selFilterChanged(QTreeWidgetItem* selItem)
{
    // Position -1 stands for no filter, both here and in the layer.
    selFilterPos = selItem ? selItem->text(1).toInt() : -1;
    if (filterOptionsWidget) {
        filterOptionsLayout->removeWidget(filterOptionsWidget);
        // The dialog deletes the options widget that the earlier filter supplied, and clears the
        // pointer so that the next change does not delete it again.
        delete filterOptionsWidget;
        filterOptionsWidget = nullptr;
    }
    LuImageFilter* filter = getActiveFilterByPos(selFilterPos);
    // Done even for a null filter, as this is what takes the old one off the layer.
    activeLayer()->setFilter(filter, selFilterPos);
    // Without a filter the method ends before updateResult; resetTabValues, resetAll and
    // setActiveLayer update the result themselves afterwards.
    if (!filter)
        return;
    // A filter without settings may return null, and then only the list is shown.
    if (QWidget* options = filter->getOptionsWidget(filterOptionsParent)) {
        filterOptionsLayout->addWidget(options);
        filterOptionsWidget = options;
        options->show();
    }
    updateResult();
}

void LuEditTextureDlg::selectLayerFilter(LuImageLayer* layer)
{
    if (!filterListView)
        return;
    // Read before the list is touched: clearing the selection runs selFilterChanged, which sets
    // the active layer's position to -1. Read later, the filter to be restored would be lost.
    const int position = layer ? layer->getFilterPos() : -1;
    QTreeWidgetItem* row = getActiveFilterByPos(position) ? filterListView->itemAtPosition(position) : nullptr;
    if (!row) {
        filterListView->clearSelection();
        selFilterChanged(nullptr);
        return;
    }
    filterListView->clearSelection();
    // With no current row left, making `row` current further down is a change even if it was the
    // current one before.
    filterListView->setCurrentItem(nullptr);
    // The selection signal runs selFilterChanged, which puts the filter back on the active layer
    // and shows its options.
    row->setSelected(true);
    filterListView->setCurrentItem(row);
}

QWidget* LuEditTextureDlg::buildLevelsPage(QWidget* parent)
{
    QVBoxLayout* box = nullptr;
    QWidget* page = newPage(parent, QStringLiteral("luLevelsWidget"), box);
    box->setAlignment(Qt::AlignTop);
    auto* group = new QGroupBox(tr("Adjustments"), page);
    group->setObjectName(QStringLiteral("luLevelsWidgetGB"));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);

    QLabel* typeLabel = rowLabel(QStringLiteral("Type "), group);
    typeLabel->setWhatsThis(tr(levelTypeHelp));
    grid->addWidget(typeLabel, 0, 0);
    auto* typeButton = new QPushButton(tr("Histogram Type"), group);
    typeButton->setAutoDefault(false);
    typeButton->setWhatsThis(tr(levelTypeHelp));
    // The button has to be the menu's parent, because showLevelType finds the button through it.
    levelTypeMenu = new OxQ3PopupMenu(typeButton);
    // The ids are the layer's level types and travel as menu ids; the order and the separators
    // only group the entries for the user.
    const struct {
        const char* text;
        int id;
        bool separatorAfter;
    } types[] = {{QT_TR_NOOP("Value"), 8, true},    {QT_TR_NOOP("Red"), 1, false},         {QT_TR_NOOP("Green"), 2, false},
                 {QT_TR_NOOP("Blue"), 3, true},     {QT_TR_NOOP("RGB Average"), 0, false}, {QT_TR_NOOP("RGB Low"), 4, false},
                 {QT_TR_NOOP("RGB High"), 5, true}, {QT_TR_NOOP("Saturation"), 7, false}};
    for (const auto& type : types) {
        levelTypeMenu->insertItem(tr(type.text), type.id);
        if (type.separatorAfter)
            levelTypeMenu->addSeparator();
    }
    typeButton->setMenu(levelTypeMenu);
    connect(levelTypeMenu, &QMenu::triggered, this, [this](QAction* entry) { levelTypeChanged(entry->data().toInt()); });
    typeButton->setText(tr("Value"));
    // Gives the active layer type 8, with default levels if it had another type. The graph does
    // not exist yet, so refreshHistogramGraph returns at once.
    levelTypeChanged(8);
    grid->addWidget(typeButton, 0, 1);

    auto* graphBox = new QVBoxLayout;
    graphBox->setAlignment(Qt::AlignCenter);
    histogramGraph = new LuHistogramGraphWgt(group);
    histogramGraph->setFixedSize(258, 80);
    histogramGraph->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    histogramGraph->setWhatsThis(tr("<b>Histogram Display:</b><br>Displays the histogram for the active image using the "
                                    "current type and slider settings."));
    graphBox->addWidget(histogramGraph);
    grid->addLayout(graphBox, 1, 1);

    // Read after the type is set, so that the sliders start from the levels which that step left.
    LuImageLayer* layer = activeLayer();
    const struct {
        const char* text;
        // A reference to the member, so that the loop below stores each new slider in the dialog
        // itself.
        OxFloatSlider*& slider;
        float value;
        void (LuEditTextureDlg::*slot)(float);
    } rows[] = {{"Min", levelMinSlider, layer->getLevelMin(), &LuEditTextureDlg::levelMinChanged},
                {"Mid Point", levelMidSlider, layer->getLevelMid(), &LuEditTextureDlg::levelMidpointChanged},
                {"Max", levelMaxSlider, layer->getLevelMax(), &LuEditTextureDlg::levelMaxChanged}};
    for (int row = 0; row < 3; ++row) {
        QLabel* label = rowLabel(QString::fromLatin1(rows[row].text), group);
        label->setWhatsThis(tr(levelSlidersHelp));
        // Rows 0 and 1 hold the type button and the graph, so the sliders take rows 2 to 4.
        grid->addWidget(label, row + 2, 0);
        rows[row].slider = createFloatSlider(group, 0.0f, 1.0f, rows[row].value);
        rows[row].slider->setWhatsThis(tr(levelSlidersHelp));
        // Connected after the slider has its starting value, so that creating it does not call the
        // slot while other sliders are still missing.
        connect(rows[row].slider, &OxFloatSlider::valueChanged, this, rows[row].slot);
        grid->addWidget(rows[row].slider, row + 2, 1);
    }
    box->addWidget(group);
    box->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    return page;
}

void LuEditTextureDlg::levelTypeChanged(int menuId)
{
    {
        // Ends before the layer is changed, so that updateResult at the end is not held back by
        // it.
        UpdateGuard guard(this);
        showLevelType(menuId);
    }
    LuImageLayer* layer = activeLayer();
    // A new type starts from the default levels on a histogram of its own.
    if (layer->getLevelType() != menuId) {
        layer->resetLevels();
        layer->setLevelType(menuId);
        // The histogram has to be made for the new type before the graph below asks for it.
        layer->refreshHistograms();
    }
    refreshHistogramGraph();
    updateResult();
}

// The button is left alone if the menu is not built yet or has no entry for the type. Type 8, for
// example, finds the entry "Value".
void LuEditTextureDlg::showLevelType(int type)
{
    auto* button = levelTypeMenu ? qobject_cast<QPushButton*>(levelTypeMenu->parent()) : nullptr;
    const QString text = menuText(levelTypeMenu, type);
    if (button && !text.isNull())
        button->setText(text);
}

// The layer takes the value first; the graph refresh then sets all three sliders from the layer,
// so they show what it holds and not just what was dragged.
void LuEditTextureDlg::levelMinChanged(float newVal)
{
    activeLayer()->setLevelMin(newVal);
    refreshHistogramGraph();
    updateResult();
}

void LuEditTextureDlg::levelMaxChanged(float newVal)
{
    activeLayer()->setLevelMax(newVal);
    refreshHistogramGraph();
    updateResult();
}

void LuEditTextureDlg::levelMidpointChanged(float newVal)
{
    activeLayer()->setLevelMid(newVal);
    refreshHistogramGraph();
    updateResult();
}

void LuEditTextureDlg::refreshHistogramGraph()
{
    // Slots also run while the pages are being built, before there is a graph. Once it exists the
    // sliders are used without a test, because buildLevelsPage creates them right after it with no
    // refresh in between.
    if (!histogramGraph)
        return;
    // Setting the sliders may call their slots, and the guard keeps those from composing the
    // result. Callers therefore call updateResult after this method returns.
    UpdateGuard guard(this);
    LuImageLayer* layer = activeLayer();
    showLevelType(layer->getLevelType());
    histogramGraph->setHistogram(layer->getHistogram(), false);
    levelMinSlider->setValue(layer->getLevelMin());
    levelMaxSlider->setValue(layer->getLevelMax());
    levelMidSlider->setValue(layer->getLevelMid());
    histogramGraph->update();
}
