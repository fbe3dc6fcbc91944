/*
 * Builds the render editor's window, loads album pictures into its two layers and keeps the
 * controls in step with the layer being edited. A picture picked from a menu, dropped on a
 * thumbnail or double-clicked in the album strip goes through imageMenuChanged, which chooses the
 * loading route by whether its side is the active one. activeLayerId decides which layer the
 * adjustment controls read and write, so it is set before those controls are loaded. Loading them
 * calls the same slots a user's change would, and UpdateGuard holds back composing until the layer
 * is settled. The layers and filter sets have to exist before buildLayout, because the pages read
 * them while they are built.
 */
#include "luedittexturedlg.h"

#include "lufilterlistview.h"
#include "lufindpane.h"
#include "luimagefilter.h"
#include "luimagefilterset.h"
#include "luimagelabel.h"
#include "luimagelayer.h"
#include "lurendalbumiconview.h"
#include "lurendalbumimageitem.h"
#include "lurendalbumpane.h"
#include "oxapp.h"
#include "oxfloatslider.h"
#include "oxintproperty.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxq3buttongroup.h"
#include "oxq3popupmenu.h"

#include <QGridLayout>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// Only marked for translation here; tr() translates at the point of use. The context has to stay
// the class name, since that is where tr() looks the text up.
const char* const activeSourceHelp = QT_TRANSLATE_NOOP(
    "LuEditTextureDlg",
    "<b>Active Image Source:</b><br>Use the radio buttons to select which of the two source images is the current "
    "Active image. Image Adjustments such as Color or Orientation will be applied to the current Active "
    "image.<br><br>Double-clicking a thumbnail in the Render Album thumbnail view will set it as the source image for "
    "the currently active selection.");
const char* const thumbnailHelp =
    QT_TRANSLATE_NOOP("LuEditTextureDlg", "<b>Image Source Thumbnail:</b><br>Displays a thumbnail of the image being "
                                          "used for this source.<br><br>Drag and Drop is available to drag a thumbnail "
                                          "from the Render Album and drop it on this thumbnail.");
const char* const sourceMenuHelp =
    QT_TRANSLATE_NOOP("LuEditTextureDlg", "<b>Image Source Menu:</b><br>Use the menu to select an image to use for this source.");

// Moves a button that its group laid out into a cell of `grid`.
void placeInGrid(QGridLayout* grid, QWidget* widget, int row, int column, int rowSpan = 1, int columnSpan = 1)
{
    // The group's own layout lets go of the button first, so that only one layout sets its
    // geometry. A widget without a parent, or whose parent has no layout, goes straight into the
    // grid.
    if (QLayout* own = widget->parentWidget() ? widget->parentWidget()->layout() : nullptr)
        own->removeWidget(widget);
    grid->addWidget(widget, row, column, rowSpan, columnSpan);
}

} // namespace

LuEditTextureDlg::LuEditTextureDlg(QWidget* parent, QImage*, int albumIndex, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("LuEditImage"));
    setModal(false);
    // Closing the dialog deletes it, so it has to be created with new and no pointer to it may be
    // used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);
    layers[0] = new LuImageLayer;
    layers[1] = new LuImageLayer;
    resultImage = new QImage;
    // Filled before buildLayout, because the filter list makes its rows from this set.
    buildFilterSet(filters);
    buildFilterSet(secondaryFilters);
    buildLayout();
    setWindowTitle(QStringLiteral("Render Editor"));
    // Comes after buildLayout, since the choice needs the filled Primary menu to name the button
    // and the thumbnail to show the picture. A negative index leaves the layer without one.
    if (albumIndex >= 0)
        imageMenu0Changed(albumIndex);
}

LuEditTextureDlg::~LuEditTextureDlg()
{
    // The layers go before the filter sets, because selFilterChanged hands a layer a plain pointer
    // to a filter that the set owns.
    delete layers[0];
    delete layers[1];
    delete resultImage;
    // A compare picture is deleted only if its side is flagged as owned; otherwise the pointer is
    // borrowed and belongs to something else.
    for (int side = 0; side < 2; ++side)
        if (compareImageOwned[side])
            delete compareImage[side];
    filters.clear();
    secondaryFilters.clear();
}

// Each set has its own filter objects, so a parameter changed in one set does not touch the other.
// Every filter reports its changes to filterParmsChanged, and the connection ends with the filter.
void LuEditTextureDlg::buildFilterSet(std::vector<std::unique_ptr<LuImageFilter>>& set)
{
    set = luMakeImageFilterSet();
    for (const auto& filter : set)
        connect(filter.get(), &LuImageFilter::parmsChanged, this, &LuEditTextureDlg::filterParmsChanged);
}

// Looks the pane up on each call instead of keeping a pointer, so callers have to test the result:
// it is null when no pane of this class is found.
LuRendAlbumPane* LuEditTextureDlg::albumPane()
{
    int code = 0;
    return qobject_cast<LuRendAlbumPane*>(findPaneByClass(QStringLiteral("LuRendAlbumPane"), &code));
}

QWidget* LuEditTextureDlg::newPage(QWidget* parent, const QString& name, QVBoxLayout*& box, int margin, int spacing)
{
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    box = new QVBoxLayout(page);
    box->setContentsMargins(margin, margin, margin, margin);
    box->setSpacing(spacing);
    return page;
}

void LuEditTextureDlg::setLayerValue(int index, float value, float (LuImageLayer::*get)(int) const,
                                     void (LuImageLayer::*set)(float, float, float))
{
    // The layer stores its three values together, so the two that stay are read back first. With
    // 1, 1, 1 stored, index 1 and value 2 store 1, 2, 1. The index has to be 0 to 2.
    LuImageLayer* layer = activeLayer();
    float values[3] = {(layer->*get)(0), (layer->*get)(1), (layer->*get)(2)};
    values[index] = value;
    (layer->*set)(values[0], values[1], values[2]);
    updateResult();
}

LuImageLayer* LuEditTextureDlg::activeLayer() const
{
    // Any id other than 1 means the Primary layer, so callers get a layer whatever the id is.
    return activeLayerId == 1 ? layers[1] : layers[0];
}

void LuEditTextureDlg::buildLayout()
{
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("RenderEditorDlgLayout"));
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    // The dialog may not grow beyond the main window's size at the time it is built; a later
    // resize of that window does not change the limit.
    if (OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr)
        setMaximumSize(window->size());
    grid->addWidget(buildImageSourceArea(), 0, 0, 1, 1);
    buildAdjustTabs();
    grid->addWidget(adjustTabs, 1, 0, 1, 1);
    buildViewTabs();
    // The views span rows 0 and 1 beside the source area and the adjustment tabs; the rows below
    // take the full width.
    grid->addWidget(viewTabs, 0, 1, 2, 1);
    grid->addWidget(buildCommandButtons(this), 2, 0, 1, 2);
    if (QGroupBox* strip = buildAlbumStrip(this))
        grid->addWidget(strip, 3, 0, 1, 2);
    grid->addWidget(buildHelpBar(this), 4, 0, 1, 2);
    // The menus are filled before a choice is made in them, since a choice looks its entry up by
    // id. The comparison then starts with entry 0 on the left side and entry 1 on the other.
    imageMenu0Build();
    imageMenu1Build();
    compareMenu0Build();
    compareMenu0Changed(0);
    compareMenu1Build();
    compareMenu1Changed(1);
}

void LuEditTextureDlg::buildAdjustTabs()
{
    adjustTabs = new QTabWidget(this);
    adjustTabs->setFixedWidth(400);
    adjustTabs->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // resetTabValues switches on the tab's index, 0 for Color to 4 for Orientation, so a change of
    // this order has to be made there too.
    adjustTabs->addTab(buildColorPage(this), tr("Color"));
    adjustTabs->addTab(buildBrightnessPage(this), tr("Brightness"));
    adjustTabs->addTab(buildFiltersPage(this), tr("Filters"));
    adjustTabs->addTab(buildLevelsPage(this), tr("Levels"));
    adjustTabs->addTab(buildOrientationPage(this), tr("Orientation"));
    // Connected after the pages are in: adding the first tab already changes the current index,
    // which would refresh the views before they are built.
    connect(adjustTabs, &QTabWidget::currentChanged, this, [this](int index) { adjustTabChanged(adjustTabs->widget(index)); });
}

void LuEditTextureDlg::buildViewTabs()
{
    viewTabs = new QTabWidget(this);
    viewTabs->addTab(buildResultsPage(this), tr("Results"));
    viewTabs->addTab(buildComparePage(this), tr("Compare"));
    // Connected last for the same reason as the adjustment tabs.
    connect(viewTabs, &QTabWidget::currentChanged, this, [this](int index) { viewTabChanged(viewTabs->widget(index)); });
}

QWidget* LuEditTextureDlg::buildImageSourceArea()
{
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("luImageSrcWidget"));
    area->setFixedWidth(400);
    auto* box = new QVBoxLayout(area);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(5);
    imageSrcGroup = new OxQ3ButtonGroup(QStringLiteral("Image Source"), Qt::Vertical, area);
    imageSrcGroup->layout()->setContentsMargins(5, 5, 5, 5);
    imageSrcGroup->setWhatsThis(
        tr("<b>Image Source:</b><br>This area allows you to select the images you wish to work with. Two images can be "
           "active at any time, a Primary image, which is the main image you will be working with, and a Secondary "
           "image, which can be blended with the main image."));
    connect(imageSrcGroup, &OxQ3ButtonGroup::idClicked, this, &LuEditTextureDlg::slotActiveImageChanged);
    box->addWidget(imageSrcGroup);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    // The cast relies on the group having a box layout, as only that can take the grid as a nested
    // layout.
    static_cast<QBoxLayout*>(imageSrcGroup->layout())->addLayout(grid);
    for (int side = 0; side < 2; ++side) {
        // Side 0 takes column 0 and side 1 column 2; column 1 between them is for the blend
        // options and the swap button.
        const int column = side * 2;
        auto* radio = new QRadioButton(side == 0 ? QStringLiteral("Primary") : QStringLiteral("Secondary"), imageSrcGroup);
        radio->setWhatsThis(tr(activeSourceHelp));
        // The button's id is the side, which is also the layer id that slotActiveImageChanged
        // compares with activeLayerId.
        imageSrcGroup->addButton(radio, side);
        placeInGrid(grid, radio, 0, column);

        thumbnail[side] = new LuImageLabel(side == 0 ? QStringLiteral("Primary") : QStringLiteral("Secondary"), imageSrcGroup);
        thumbnail[side]->setFixedSize(95, 95);
        thumbnail[side]->setFrameStyle(QFrame::Box | QFrame::Plain);
        thumbnail[side]->setAlignment(Qt::AlignCenter);
        thumbnail[side]->setWhatsThis(tr(thumbnailHelp));
        connect(thumbnail[side], &LuImageLabel::iconDropped, this,
                side == 0 ? &LuEditTextureDlg::blend0IconDropped : &LuEditTextureDlg::blend1IconDropped);
        grid->addWidget(thumbnail[side], 1, column);

        imageMenu[side] = new OxQ3PopupMenu(this);
        imageMenuButton[side] = new QPushButton(tr("(No Image)"), imageSrcGroup);
        // Without this, Enter in the dialog could press the button and open its menu.
        imageMenuButton[side]->setAutoDefault(false);
        imageMenuButton[side]->setFixedWidth(95);
        imageMenuButton[side]->setMenu(imageMenu[side]);
        imageMenuButton[side]->setWhatsThis(tr(sourceMenuHelp));
        // The menu is built again each time it opens, so that its entries follow the album.
        connect(imageMenu[side], &QMenu::aboutToShow, this,
                side == 0 ? &LuEditTextureDlg::imageMenu0Build : &LuEditTextureDlg::imageMenu1Build);
        connect(imageMenu[side], &QMenu::triggered, this, [this, side](QAction* entry) {
            const int id = entry->data().toInt();
            side == 0 ? imageMenu0Changed(id) : imageMenu1Changed(id);
        });
        grid->addWidget(imageMenuButton[side], 3, column);
    }
    grid->addWidget(buildBlendOptions(imageSrcGroup), 0, 1, 3, 1);
    auto* swap = new QPushButton(QStringLiteral(" < swap > "), imageSrcGroup);
    swap->setAutoDefault(false);
    swap->setWhatsThis(tr("<b>Swap:</b><br>Swaps the Primary and Secondary image sources."));
    connect(swap, &QPushButton::clicked, this, &LuEditTextureDlg::blendChannelsSwap);
    grid->addWidget(swap, 3, 1);
    imageSrcGroup->setCheckedId(0);
    return area;
}

// The layer passed has to be the active one: levelTypeChanged, slotColorTypeChanged and the filter
// selection called from here write to activeLayer(), not to `layer`. Controls that are not created
// yet are null and are skipped.
void LuEditTextureDlg::loadControlsFromLayer(LuImageLayer* layer)
{
    if (!layer)
        return;
    UpdateGuard guard(this);
    if (levelMinSlider)
        levelMinSlider->setValue(layer->getLevelMin());
    if (levelMidSlider)
        levelMidSlider->setValue(layer->getLevelMid());
    if (levelMaxSlider)
        levelMaxSlider->setValue(layer->getLevelMax());
    // Passing the layer its own type leaves its levels alone and only refreshes the button and the
    // graph.
    levelTypeChanged(layer->getLevelType());
    if (colorTypeGroup)
        colorTypeGroup->setCheckedId(layer->getColorType());
    slotColorTypeChanged(layer->getColorType());
    for (int i = 0; i < 3; ++i) {
        if (colorSlider[i])
            colorSlider[i]->setValue(layer->getColorValue(i));
        if (brightSlider[i])
            brightSlider[i]->setValue(layer->getBrightValue(i));
    }
    if (flipGroup)
        flipGroup->setCheckedId(layer->getFlipDir());
    if (rotateGroup)
        rotateGroup->setCheckedId(layer->getRotStep());
    selectLayerFilter(layer);
}

void LuEditTextureDlg::setActiveLayer(int layerId)
{
    {
        // The inner block ends the guard before refreshViews, so the switch composes the result
        // once, from the finished state.
        UpdateGuard guard(this);
        // Has to come before the controls are loaded, or their slots would write the new layer's
        // values into the old one.
        activeLayerId = layerId;
        loadControlsFromLayer(activeLayer());
    }
    refreshViews();
}

void LuEditTextureDlg::slotActiveImageChanged(int)
{
    // The group's checked button counts, not the argument. Choosing the side that is already
    // active does nothing.
    const int selected = imageSrcGroup->checkedId();
    if (selected != activeLayerId)
        setActiveLayer(selected);
}

void LuEditTextureDlg::blend0Changed()
{
    imageSrcGroup->setCheckedId(0);
    setActiveLayer(0);
    imageSrcGroup->update();
}

void LuEditTextureDlg::blend1Changed()
{
    imageSrcGroup->setCheckedId(1);
    setActiveLayer(1);
    imageSrcGroup->update();
}

void LuEditTextureDlg::setActiveLayerImage(QImage* image, int)
{
    oxApp->setBusyCursor();
    {
        UpdateGuard guard(this);
        activeLayer()->setImage(image);
        loadControlsFromLayer(activeLayer());
    }
    showThumbnail(thumbnail[activeLayerId == 1 ? 1 : 0], image);
    refreshHistogramGraph();
    updateResult();
    oxApp->clearBusyCursor();
}

// For a layer that may not be the active one, so the controls are left as they are. A null picture
// or layer is ignored, and a layer other than layers[0] shows in the Secondary thumbnail.
void LuEditTextureDlg::setLayerImage(QImage* image, LuImageLayer* layer)
{
    if (!image || !layer)
        return;
    oxApp->setBusyCursor();
    {
        UpdateGuard guard(this);
        layer->setImage(image);
    }
    showThumbnail(thumbnail[layer == layers[0] ? 0 : 1], image);
    updateResult();
    oxApp->clearBusyCursor();
}

void LuEditTextureDlg::loadAlbumImageToActive(int albumIndex)
{
    LuRendAlbumPane* pane = albumPane();
    LuRendAlbumImageItem* item = pane ? pane->getImageItem(albumIndex) : nullptr;
    if (!item)
        return;
    // A picture that cannot be read leaves the active layer empty.
    QImage image;
    item->loadImage(image);
    setActiveLayerImage(&image, albumIndex);
}

void LuEditTextureDlg::loadAlbumImageToLayer(int albumIndex, LuImageLayer* layer)
{
    LuRendAlbumPane* pane = albumPane();
    LuRendAlbumImageItem* item = pane ? pane->getImageItem(albumIndex) : nullptr;
    QImage image;
    // A result of 0 means the picture was read. After a failure this layer keeps what it had,
    // unlike the active layer in loadAlbumImageToActive.
    if (item && item->loadImage(image) == 0)
        setLayerImage(&image, layer);
}

void LuEditTextureDlg::imageMenuChanged(int side, int menuId)
{
    const QString text = menuText(imageMenu[side], menuId);
    // An id without a menu entry leaves the button's text alone, but the picture is still asked
    // for by that id.
    if (!text.isNull())
        imageMenuButton[side]->setText(text);
    if (activeLayerId != side)
        loadAlbumImageToLayer(menuId, layers[side]);
    else
        loadAlbumImageToActive(menuId);
}

void LuEditTextureDlg::imageMenu0Changed(int menuId)
{
    imageMenuChanged(0, menuId);
}

void LuEditTextureDlg::imageMenu1Changed(int menuId)
{
    imageMenuChanged(1, menuId);
}

// A null string, as distinct from an empty text, tells the caller that no entry has this id.
// Separators are passed over because one without data reads as id 0 and would be taken for the
// real entry 0.
QString LuEditTextureDlg::menuText(const QMenu* menu, int id)
{
    if (menu)
        for (const QAction* entry : menu->actions())
            if (!entry->isSeparator() && entry->data().toInt() == id)
                return entry->text();
    return QString();
}

void LuEditTextureDlg::iconDropped(int side, QWidget* dropSource)
{
    if (!dropSource)
        return;
    QListWidget* source = nullptr;
    // A drag may name either the list or its viewport as its source, so both are accepted.
    auto fromView = [dropSource](QListWidget* view) { return view && (dropSource == view || dropSource == view->viewport()); };
    if (fromView(albumIconView)) {
        source = albumIconView;
    } else {
        LuRendAlbumPane* pane = albumPane();
        if (pane && fromView(pane->getIconView()))
            source = pane->getIconView();
    }
    // The list's current item stands for the dragged one, and its row serves as the album index
    // and menu id. A drop from any other widget finds no source and is ignored.
    if (source && source->currentItem())
        imageMenuChanged(side, source->row(source->currentItem()));
}

void LuEditTextureDlg::blend0IconDropped(QWidget* dropSource)
{
    iconDropped(0, dropSource);
}

void LuEditTextureDlg::blend1IconDropped(QWidget* dropSource)
{
    iconDropped(1, dropSource);
}

void LuEditTextureDlg::rendAlbumDoubleClicked(QListWidgetItem* imageItem)
{
    if (imageItem && albumIconView)
        imageMenuChanged(activeLayerId == 0 ? 0 : 1, albumIconView->row(imageItem));
}

void LuEditTextureDlg::rendAlbumSelectedToLayer(int layerId)
{
    QListWidgetItem* item = albumIconView ? albumIconView->currentItem() : nullptr;
    if (item)
        imageMenuChanged(layerId == 1 ? 1 : 0, albumIconView->row(item));
}

void LuEditTextureDlg::blendChannelsSwap()
{
    // Only the pointers change places, so each picture keeps its adjustments. activeLayerId stays,
    // which means the controls now face the other layer and have to be loaded again.
    std::swap(layers[0], layers[1]);
    showThumbnail(thumbnail[0], layers[0]->getSourceImage());
    showThumbnail(thumbnail[1], layers[1]->getSourceImage());
    const QString primaryText = imageMenuButton[0]->text();
    imageMenuButton[0]->setText(imageMenuButton[1]->text());
    imageMenuButton[1]->setText(primaryText);
    loadControlsFromLayer(activeLayer());
    updateResult();
    compareSourceSwap();
}

void LuEditTextureDlg::adjustTabChanged(QWidget*)
{
    refreshViews();
}

void LuEditTextureDlg::refreshViews()
{
    updateResult();
    // Passing the present zoom as the previous one redraws without moving the view.
    drawCompareView(compareZoom);
}

void LuEditTextureDlg::clearFilterSelection()
{
    if (filterListView)
        filterListView->clearSelection();
    // Called directly as well, because clearing the list sends no signal when nothing was
    // selected. A second call just takes off a filter that is already gone.
    selFilterChanged(nullptr);
}

void LuEditTextureDlg::filterParmsChanged()
{
    // The parameters live in the filter, so the layer has to be told that its picture is out of
    // date.
    activeLayer()->markChanged();
    refreshViews();
}

void LuEditTextureDlg::selFilterApply()
{
    OxMessageBox::information(oxApp ? oxApp->getDialogParent() : nullptr, QStringLiteral("Image Filters"),
                              tr("Filters are currently under development, and are not yet activated."));
}

void LuEditTextureDlg::blendTypeChanged()
{
    // Only a script's integer property sends this; a plain call has no value.
    if (auto* property = qobject_cast<OxIntProperty*>(sender()))
        blendTypeChanged(property->getValue());
}

void LuEditTextureDlg::resetTabValues()
{
    LuImageLayer* layer = activeLayer();
    switch (adjustTabs->currentIndex()) {
    case 0:
        layer->resetColor();
        break;
    case 1:
        layer->resetBrightness();
        break;
    case 2:
        layer->resetFilter();
        clearFilterSelection();
        break;
    case 3:
        // A negated type counts as a change, so the histogram is rebuilt.
        layer->resetLevels();
        layer->setLevelType(-layer->getLevelType());
        levelTypeChanged(-layer->getLevelType());
        break;
    case 4:
        layer->resetOrientation();
        break;
    default:
        break;
    }
    // Brings the controls back to the layer's values, as the reset calls above change only the
    // layer.
    loadControlsFromLayer(layer);
    updateResult();
}

void LuEditTextureDlg::resetAll()
{
    activeLayer()->resetAll();
    // Also removes the filter's options widget, which resetting the layer does not reach.
    clearFilterSelection();
    loadControlsFromLayer(activeLayer());
    updateResult();
}
