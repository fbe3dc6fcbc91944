/*
 * Keeps three things in step: the controls, the tab's own OxBakerOptions and the options held by
 * the texture-baker manager. A changed control emits settingChanged, which runs updateBakerOptions
 * to copy all controls into the tab's options and pass them on. initOptions goes the other way,
 * from options to controls, and load sets m_updating around it so that the controls it changes do
 * not write back. Baking and saving first run updateBakerOptions, then work through the manager.
 */
#include "oxshaderbakertap.h"

#include "oxabstracttexturebaker.h"
#include "oxapp.h"
#include "oxbakeroptions.h"
#include "oxenumslider.h"
#include "oxfilefilter.h"
#include "oxfloatslider.h"
#include "oxintslider.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxstyle.h"
#include "oxtexturebakermgr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QtDebug>
#include <type_traits>

namespace oxshaderbakertap {
// The letters a choice box shows at the least.
constexpr int kComboLetters = 12;

// Looked up at each use rather than stored; null while there is no application object.
OxTextureBakerMgr* bakerMgr()
{
    return oxApp ? oxApp->getTextureBakerMgr() : nullptr;
}

const OxFileFilter& configurationFilter()
{
    static const OxFileFilter filter(QStringLiteral("KYX Files"), QStringLiteral("kyx"));
    return filter;
}

// An index outside the list, such as -1, gives the first value. The list must not be empty, since
// first() is evaluated on each call.
int valueAt(const QList<int>& values, int index)
{
    return values.value(index, values.first());
}
} // namespace oxshaderbakertap

using namespace oxshaderbakertap;

// The order matters. The layout is installed before setWidget, as QScrollArea requires, and
// setWidget then takes ownership of m_content. settingChanged is connected last, so that filling
// the controls for the first time does not write half-filled settings to the manager.
OxShaderBakerTap::OxShaderBakerTap(QWidget* parent, const QString& name)
    : QScrollArea(parent), m_content(new QWidget), m_options(std::make_unique<OxBakerOptions>())
{
    setObjectName(name);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    buildLayout();
    setWidget(m_content);
    initOptions();
    connect(this, &OxShaderBakerTap::settingChanged, this, &OxShaderBakerTap::updateBakerOptions);
}

// Defined here because the header only forward-declares OxBakerOptions, and the unique_ptr needs
// the complete type to delete it.
OxShaderBakerTap::~OxShaderBakerTap() = default;

// The three value lists must stay in ascending order, because showValue searches them from the top
// down. Their first entry is also what valueAt falls back on. Slider items are made from the same
// lists, so an index means the same value in both directions.
const QList<int>& OxShaderBakerTap::bucketSizes()
{
    static const QList<int> values = {8, 16, 24, 32, 48, 64, 96, 128};
    return values;
}

const QList<int>& OxShaderBakerTap::pixelSamples()
{
    static const QList<int> values = {1, 2, 3, 4, 5, 6, 7, 8};
    return values;
}

const QList<int>& OxShaderBakerTap::shadowSampleCounts()
{
    static const QList<int> values = {1, 2, 4, 6, 8, 12, 16, 20, 24, 28, 32};
    return values;
}

// Creates the controls from top to bottom with the help of the local lambdas, which set the
// parent, object name and change signal in one place. It sets no values apart from the ray depth;
// initOptions must follow, and it relies on all controls existing.
void OxShaderBakerTap::buildLayout()
{
    const int margin = OxStyle::customMetric(OxStyle::MarginMetric);
    // A form: in a narrow pane a field goes under its label, so that labels show whole.
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(margin, margin, margin, margin);
    auto* form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    // Room to spare goes below the options.
    column->addLayout(form);
    column->addStretch(1);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto spacer = [&] { form->addItem(new QSpacerItem(0, margin, QSizePolicy::Minimum, QSizePolicy::Fixed)); };
    auto labelled = [&](const QString& text, QWidget* widget) { form->addRow(new QLabel(text, m_content), widget); };
    // Returns the widget with its own pointer type, so that creation, naming and assignment to a
    // typed member fit in one expression.
    auto named = [this](auto* widget, const char* name) {
        widget->setParent(m_content);
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    auto list = [&](const char* name, const QStringList& items) {
        auto* box = named(new QComboBox, name);
        box->addItems(items);
        // A narrow pane shortens the shown choice, not the labels beside it; the list shows every choice whole.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(kComboLetters);
        // QComboBox emits activated only when the user picks an entry, so setCurrentIndex in
        // initOptions raises no settingChanged. The toggled and textChanged signals used for check
        // boxes and line edits also fire on changes made by code, which is why m_updating is
        // needed.
        connect(box, qOverload<int>(&QComboBox::activated), this, &OxShaderBakerTap::settingChanged);
        return box;
    };
    // The sliders are labelled and take their whole row.
    auto placeSlider = [&](auto* slider, const char* name, const QString& label) {
        named(slider, name);
        slider->setShowLabel(true);
        slider->setLabel(label);
        // The slider's class is taken from the argument, so one lambda connects the valueChanged
        // signal of integer, float and enum sliders alike. settingChanged has no parameters, so
        // the signal's value is dropped.
        connect(slider, &std::remove_pointer_t<decltype(slider)>::valueChanged, this, &OxShaderBakerTap::settingChanged);
        form->addRow(slider);
        return slider;
    };
    // Adds one item per list value in list order, so that the slider's index is the index into
    // that list.
    auto enumSlider = [&](const char* name, const QString& label, const QList<int>& values) {
        auto* slider = new OxEnumSlider;
        for (int value : values)
            slider->addItem(QString::number(value));
        return placeSlider(slider, name, label);
    };
    // The limits keep the type they are passed with: integers for the ray depth, floats for the
    // shading rate.
    auto rangeSlider = [&](auto* slider, const char* name, const QString& label, auto minimum, auto maximum) {
        slider->setMinMax(minimum, maximum);
        slider->setClamped(true);
        return placeSlider(slider, name, label);
    };
    auto checkBox = [&](const char* name, const QString& text) {
        auto* box = named(new QCheckBox(text), name);
        connect(box, &QCheckBox::toggled, this, &OxShaderBakerTap::settingChanged);
        return box;
    };

    m_illumination = checkBox("illumination", tr("Bake Illumination"));
    form->addRow(m_illumination);
    m_shaders = checkBox("shaders", tr("Bake Shaders"));
    form->addRow(m_shaders);
    m_resolution = named(new QLineEdit, "resolution");
    m_resolution->setAlignment(Qt::AlignCenter);
    m_resolution->setMinimumWidth(30);
    connect(m_resolution, &QLineEdit::textChanged, this, &OxShaderBakerTap::settingChanged);
    labelled(QStringLiteral("Image Resolution:"), m_resolution);
    // The position of an entry is used as an index into OxBakerOptions::imageTypes(), so the two
    // must keep the same order.
    m_imageType = list(
        "imageType", {tr("TIFF File ( *.tif )"), tr("PNG File ( *.png )"), tr("JPEG File ( *.jpg )"), tr("BMP File ( *.bmp )")});
    QSizePolicy typePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    typePolicy.setVerticalStretch(1);
    m_imageType->setSizePolicy(typePolicy);
    labelled(QStringLiteral("Image Type:"), m_imageType);

    auto* pathRow = new QHBoxLayout;
    m_folder = named(new QLineEdit, "folder");
    // A folder typed here is checked, and made when missing, when the bake starts.
    const QString folderHelp = tr("The folder the baked textures are written to: type it, or choose it with the "
                                  "folder button. Without one they go to \"Baked Textures\" in the documents folder.");
    m_folder->setPlaceholderText(tr("Baked Textures (type a folder or choose one)"));
    m_folder->setToolTip(folderHelp);
    connect(m_folder, &QLineEdit::textChanged, this, &OxShaderBakerTap::settingChanged);
    auto* folderButton = named(new QPushButton, "folderButton");
    folderButton->setFixedWidth(20);
    folderButton->setFixedHeight(OxStyle::customMetric(OxStyle::RowHeightMetric));
    folderButton->setIcon(OxStyle::icon(QStyle::SP_CustomBase + 18));
    folderButton->setToolTip(folderHelp);
    connect(folderButton, &QPushButton::clicked, this, &OxShaderBakerTap::selectFilePath);
    auto* pathLabel = new QLabel(QStringLiteral("Image Path:"), m_content);
    pathLabel->setToolTip(folderHelp);
    pathRow->addWidget(m_folder, 1);
    pathRow->addWidget(folderButton);
    form->addRow(pathLabel, pathRow);
    auto* modes = named(new QLabel(tr("Bake Shaders bakes the materials' colours; Bake Illumination the light "
                                      "they receive. Tick both for lit colours.")),
                        "modesNote");
    modes->setWordWrap(true);
    form->addRow(modes);
    spacer();

    m_autoApply = checkBox("autoApply", tr("Auto Apply To Surface"));
    // checkBox has already connected toggled to settingChanged. Direct connections run in the
    // order they were made, so the new setting is stored before the message of
    // autoApplyToSufaceChanged holds things up.
    connect(m_autoApply, &QCheckBox::toggled, this, &OxShaderBakerTap::autoApplyToSufaceChanged);
    form->addRow(m_autoApply);
    // The positions are fixed by initOptions and updateBakerOptions: 1 is one texture, 2 is
    // simultaneous, and any other position clears both flags.
    m_bakeMode = list("bakeMode", {tr("Default"), tr("Bake as One Texture"), tr("Bake Surfaces Simultaneously")});
    labelled(tr("Bake Mode:"), m_bakeMode);
    spacer();
    spacer();

    // As with the image types, positions index OxBakerOptions::renderOrders(). initOptions also
    // relies on ZigZag being at position 2.
    m_bucketOrder = list("bucketOrder", {tr("Horizontal"), tr("Vertical"), tr("ZigZag"), tr("Spiral"), tr("Circle")});
    labelled(tr("Bucket Order:"), m_bucketOrder);
    m_bucketSize = enumSlider("bucketSize", QStringLiteral("Bucket Size:"), bucketSizes());
    m_rayDepth = rangeSlider(new OxIntSlider, "rayDepth", QStringLiteral("Max RayTrace Depth:"), 0, 16);
    m_rayDepth->setValue(m_options->rayTraceDepth);
    m_pixelSamplesX = enumSlider("pixelSamplesX", QStringLiteral("Pixel Samples (X):"), pixelSamples());
    m_pixelSamplesY = enumSlider("pixelSamplesY", QStringLiteral("Pixel Samples (Y):"), pixelSamples());
    m_shadowSamples = enumSlider("shadowSamples", QStringLiteral("Shadow Samples:"), shadowSampleCounts());
    m_shadingRate = rangeSlider(new OxFloatSlider, "shadingRate", QStringLiteral("Shading Rate:"), 0.1f, 50.0f);
    spacer();
    spacer();

    auto* buttons = new QHBoxLayout;
    m_saveButton = named(new QPushButton(QStringLiteral("Save...")), "saveButton");
    m_saveButton->setMaximumWidth(60);
    connect(m_saveButton, &QPushButton::clicked, this, &OxShaderBakerTap::save);
    m_loadButton = named(new QPushButton(QStringLiteral("Load...")), "loadButton");
    m_loadButton->setMaximumWidth(60);
    connect(m_loadButton, &QPushButton::clicked, this, &OxShaderBakerTap::load);
    m_bakeButton = named(new QPushButton(QStringLiteral("Bake")), "bakeButton");
    m_bakeButton->setMinimumWidth(90);
    connect(m_bakeButton, &QPushButton::clicked, this, &OxShaderBakerTap::bake);
    buttons->addWidget(m_saveButton, 0);
    buttons->addWidget(m_loadButton, 0);
    buttons->addWidget(m_bakeButton, 2);
    form->addRow(buttons);
}

// Room for the vertical scroll bar is counted even while it is hidden, so that its appearance does
// not cut into the labels. The height stays that of QScrollArea, since the content can scroll that
// way.
QSize OxShaderBakerTap::minimumSizeHint() const
{
    const int width = m_content->minimumSizeHint().width() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    return QSize(width, QScrollArea::minimumSizeHint().height());
}

// Ties the content's width to the viewport's at each resize, before the base class handles the
// event. With the horizontal bar switched off, wider content would be cut off with no way to reach
// it.
bool OxShaderBakerTap::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        m_content->setFixedWidth(viewport()->width());
    return QScrollArea::viewportEvent(event);
}

// Searching from the top makes the first hit the largest value that fits: a bucket size of 40
// stops at 32, index 3, and a shadow sample count of 10 stops at 8, index 4. Such a value is
// rounded down in the options too at the next updateBakerOptions.
void OxShaderBakerTap::showValue(OxEnumSlider* slider, const QList<int>& values, int value)
{
    for (int index = values.size() - 1; index >= 0; --index)
        if (values.at(index) <= value) {
            slider->setIndex(index);
            return;
        }
}

void OxShaderBakerTap::initOptions()
{
    const OxBakerOptions& options = *m_options;
    const int type = options.getBakerType();
    // A type outside this range leaves both boxes as they are. Within it each box is ticked unless
    // the type is the other one alone, so the combined type ticks both.
    if (type >= OxBakerOptions::Illumination && type <= OxBakerOptions::IlluminationAndShaders) {
        m_illumination->setChecked(type != OxBakerOptions::Shaders);
        m_shaders->setChecked(type != OxBakerOptions::Illumination);
    }
    // Only the width is shown; updateBakerOptions makes a square image from the number, so 2048
    // becomes 2048 x 2048.
    m_resolution->setText(QStringLiteral("%1").arg(options.imageSize.width()));
    // An unknown type gives -1 from indexOf, which qMax turns into the first entry.
    m_imageType->setCurrentIndex(qMax(0, OxBakerOptions::imageTypes().indexOf(options.imageType)));
    m_folder->setText(options.getRenderImgFilePath());
    m_autoApply->setChecked(options.getApplyToSurfaces());
    // If both flags are set, the single texture wins.
    m_bakeMode->setCurrentIndex(options.getBakeAsOneTexture() ? 1 : options.getBakeSimultaneously() ? 2 : 0);
    const int order = OxBakerOptions::renderOrders().indexOf(options.renderOrder);
    // An order that is not in the list is shown as ZigZag.
    m_bucketOrder->setCurrentIndex(order < 0 ? 2 : order);
    showValue(m_bucketSize, bucketSizes(), options.bucketSize);
    showValue(m_shadowSamples, shadowSampleCounts(), options.shadowSamples);
    showValue(m_pixelSamplesX, pixelSamples(), int(options.xPixelSamples));
    showValue(m_pixelSamplesY, pixelSamples(), int(options.yPixelSamples));
    m_rayDepth->setValue(options.rayTraceDepth);
    m_shadingRate->setValue(options.shadingRate);
}

// Reads all controls on each call, whichever one changed, so the options match the tab as a whole.
// Does nothing while load is refilling the controls.
void OxShaderBakerTap::updateBakerOptions()
{
    if (m_updating)
        return;
    OxBakerOptions& options = *m_options;
    const bool illumination = m_illumination->isChecked();
    const bool shaders = m_shaders->isChecked();
    options.setBakerType(illumination && shaders ? OxBakerOptions::IlluminationAndShaders
                         : illumination          ? OxBakerOptions::Illumination
                         : shaders               ? OxBakerOptions::Shaders
                                                 : OxBakerOptions::NoBake);
    // The tab has no control for normal maps, so each update switches them off.
    options.normalMap = false;
    // A resolution that is no positive number keeps the size there was.
    bool isNumber = false;
    // Text such as "abc", an empty field or 0 fails the test below. This also covers the moments
    // when the user has cleared the field and is still typing.
    const int resolution = m_resolution->text().toInt(&isNumber);
    if (isNumber && resolution > 0)
        options.imageSize = QSize(resolution, resolution);
    options.imageType = OxBakerOptions::imageTypes().value(m_imageType->currentIndex(), OxBakerOptions::imageTypes().first());
    // An empty folder stays empty: the baker then writes into its own folder.
    QString folder = m_folder->text();
    // Adds the closing slash to the stored path only: "/tmp/out" is stored as "/tmp/out/" while
    // the field keeps what was typed. Changing the field here would disturb typing and emit
    // textChanged again.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    options.setRenderImgFilePath(folder);
    options.setApplyToSurfaces(m_autoApply->isChecked());
    options.bakeAsOneTexture = m_bakeMode->currentIndex() == 1;
    options.bakeSimultaneously = m_bakeMode->currentIndex() == 2;
    options.renderOrder =
        OxBakerOptions::renderOrders().value(m_bucketOrder->currentIndex(), OxBakerOptions::renderOrders().first());
    options.bucketSize = valueAt(bucketSizes(), m_bucketSize->getIndex());
    options.rayTraceDepth = m_rayDepth->getValue();
    options.shadingRate = m_shadingRate->getValue();
    options.shadowSamples = valueAt(shadowSampleCounts(), m_shadowSamples->getIndex());
    options.xPixelSamples = float(valueAt(pixelSamples(), m_pixelSamplesX->getIndex()));
    options.yPixelSamples = float(valueAt(pixelSamples(), m_pixelSamplesY->getIndex()));
    // Called once all fields are set and before the manager is given the options.
    options.applyChanges();
    if (OxTextureBakerMgr* manager = bakerMgr())
        manager->setBakerOptions(options);
}

// Brings the manager up to date first, so that the bake uses what the tab shows. A missing manager
// and a missing baker end in the same logged warning, and no exception leaves this slot, since
// Qt's signal delivery is not built to pass exceptions on.
void OxShaderBakerTap::bake()
{
    updateBakerOptions();
    try {
        OxTextureBakerMgr* manager = bakerMgr();
        OxAbstractTextureBaker* baker = manager ? manager->findBaker(QStringLiteral("Ox3DelightTextureBaker")) : nullptr;
        if (baker)
            baker->manualBake();
        else
            qWarning("Can't start manual bake as 3DelightTextureBaker is not found!");
    } catch (...) {
        // Whatever the bake threw, the tab stays usable.
        if (oxApp)
            oxApp->log(QStringLiteral("Manual bake failed"));
    }
}

// Shows the note only when a running application has the box ticked by a change outside load.
// Unticking is silent. The message informs but does not ask: the setting stays on after Ok.
void OxShaderBakerTap::autoApplyToSufaceChanged(bool value)
{
    if (!value || !oxApp || !oxApp->isRunning() || m_updating)
        return;
    OxMessageBox::warning(oxApp->getDialogParent(), QStringLiteral("Note!"),
                          QStringLiteral("When baked texture is applied the original material is replaced by the new "
                                         "material.\nThis is undoable action. "),
                          QMessageBox::Ok);
}

// A cancelled dialog leaves the folder as it was. Otherwise setText emits textChanged, which
// stores the folder through updateBakerOptions, so no separate update is needed here.
void OxShaderBakerTap::selectFilePath()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    QString folder;
    if (!window || !window->doDirectoryDialog(QStringLiteral(" Choose  folder"), QString(), folder, this))
        return;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    m_folder->setText(folder);
}

void OxShaderBakerTap::save()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    QString path;
    // The window comes from oxApp, so a non-null window means oxApp exists; the order of the tests
    // keeps oxApp from being used when it is null. The first argument, false here and true in
    // load, is what tells saving from opening.
    if (!window || !window->doFileDialog(false, QStringLiteral("Save shader baker configuration"), oxApp->getResourcesPath(),
                                         configurationFilter(), path, 0, this))
        return;
    // The manager writes its own options to the file, so they must match the controls before
    // saveConfiguration is called.
    updateBakerOptions();
    if (!bakerMgr()->saveConfiguration(path))
        oxApp->warning(QStringLiteral("The shader baker configuration could not be written to %1").arg(path));
}

void OxShaderBakerTap::load()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    QString path;
    if (!window || !window->doFileDialog(true, QStringLiteral("Load shader baker configuration"), oxApp->getResourcesPath(),
                                         configurationFilter(), path, 0, this))
        return;
    if (!bakerMgr()->loadConfiguration(path))
        oxApp->warning(QStringLiteral("%1 is no shader baker configuration that could be read").arg(path));
    // The manager, not the tab, reads the file, so the tab copies the result from it. This also
    // runs after a failed read, when the controls show whatever options the manager then holds.
    m_options->copyFrom(*bakerMgr()->getBakerOptions());
    // initOptions reads m_options while it sets the controls. Without the flag, ticking the first
    // box would run updateBakerOptions, which would copy the other controls, still showing the old
    // settings, over the loaded values before they were displayed.
    m_updating = true;
    initOptions();
    m_updating = false;
}
