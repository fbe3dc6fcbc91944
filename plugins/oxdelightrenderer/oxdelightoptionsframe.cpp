/*
 * Builds the settings page and moves values between its widgets and two stores, the core render
 * options and OxDelightOptions. applyChanges writes the widgets to both stores; resetOptions reads
 * both back into the widgets. A change in OxDelightOptions returns to the page as a posted event,
 * so several changes in a row lead to one refresh after the running code is done. The tables in
 * the constructor and the index order of the combo boxes and bucket sizes tie the widgets to the
 * stored values.
 */
#include "oxdelightoptionsframe.h"

#include "oxapp.h"
#include "oxdelightoptions.h"
#include "oxenumslider.h"
#include "oxfiledialog.h"
#include "oxfilefilter.h"
#include "oxfileio.h"
#include "oxfloatslider.h"
#include "oxintslider.h"
#include "oxmainwindow.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace oxdelightoptionsframe {
// A row of the grid holding a clamped slider of the frame.
template <typename Slider, typename Value> struct SliderRow {
    // A pointer to member lets a static table name the frame's slider field without having a
    // frame; the constructor resolves it against its own object.
    Slider* OxDelightOptionsFrame::*member;
    const char* label;
    Value minimum;
    Value maximum;

    Slider* make() const
    {
        auto* slider = new Slider;
        slider->setMinMax(minimum, maximum);
        slider->setClamped(true);
        return slider;
    }
};
using IntRow = SliderRow<OxIntSlider, int>;
using FloatRow = SliderRow<OxFloatSlider, float>;

// Null when there is no application or render manager yet; callers then skip the core options and
// still handle the renderer's own.
OxRenderOptions* renderOptions()
{
    return oxApp && oxApp->getRenderMgr() ? oxApp->getRenderMgr()->getRenderOptions() : nullptr;
}
} // namespace oxdelightoptionsframe

using namespace oxdelightoptionsframe;

OxDelightOptionsFrame::OxDelightOptionsFrame(QWidget* parent) : OxOptionsFrame(QStringLiteral("3Delight"), parent)
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Takes the row counter by reference, so the rows appear in the order of the calls.
    auto addRow = [&](const QString& label, QWidget* control) {
        grid->addWidget(new QLabel(label), row, 0);
        grid->addWidget(control, row, 1);
        ++row;
    };

    m_bucketOrder = new QComboBox;
    // The item index is stored as the render style, so the order must be that of
    // OxDelightOptions::RenderStyle.
    m_bucketOrder->addItems({QStringLiteral("Horizontal"), QStringLiteral("Vertical"), QStringLiteral("ZigZag"),
                             QStringLiteral("Spiral"), QStringLiteral("Circle")});
    addRow(QStringLiteral("Bucket Order :"), m_bucketOrder);
    m_bucketSize = new OxEnumSlider;
    for (int size : bucketSizes())
        m_bucketSize->addItem(QString::number(size));
    addRow(QStringLiteral("Bucket Size :"), m_bucketSize);
    // Generic over the row type, so the integer and float tables share it. The slider is stored in
    // its field before it is added to the grid; a field left out of the tables would stay an
    // uninitialized pointer.
    const auto addSliders = [&](const auto& rows) {
        for (const auto& slider : rows) {
            this->*slider.member = slider.make();
            addRow(QString::fromLatin1(slider.label), this->*slider.member);
        }
    };
    static const IntRow intRows[] = {
        {&OxDelightOptionsFrame::m_imageWidth, "Image Width:", 1, 8192},
        {&OxDelightOptionsFrame::m_imageHeight, "Image Height:", 1, 8192},
        {&OxDelightOptionsFrame::m_rayTraceDepth, "Max RayTrace Depth :", 0, 16},
        {&OxDelightOptionsFrame::m_xSamples, "Pixel Samples (X):", 1, 64},
        {&OxDelightOptionsFrame::m_ySamples, "Pixel Samples (Y):", 1, 64},
        {&OxDelightOptionsFrame::m_shadowSamples, "Shadow Samples:", 1, 64},
    };
    addSliders(intRows);
    static const FloatRow imageRows[] = {
        {&OxDelightOptionsFrame::m_gain, "Gain:", 0.0f, 10.0f},
        {&OxDelightOptionsFrame::m_gamma, "Gamma:", 0.01f, 10.0f},
        {&OxDelightOptionsFrame::m_shadingRate, "Shading Rate:", 0.01f, 256.0f},
    };
    addSliders(imageRows);
    m_shadingRate->setSensitivity(0.1f);
    m_pixelFilter = new QComboBox;
    // The item index goes to setPixelFilter and comes back from getPixelFilter as it is, so
    // reordering the names changes the meaning of stored values.
    m_pixelFilter->addItems({QStringLiteral("Box"), QStringLiteral("Triangle"), QStringLiteral("CatmullRom"),
                             QStringLiteral("Gaussian"), QStringLiteral("Sinc")});
    addRow(QStringLiteral("Pixel Filter:"), m_pixelFilter);
    static const FloatRow filterRows[] = {
        {&OxDelightOptionsFrame::m_xFilterWidth, "Pixel Filter Width (X):", 1.0f, 32.0f},
        {&OxDelightOptionsFrame::m_yFilterWidth, "Pixel Filter Width (Y):", 1.0f, 32.0f},
    };
    addSliders(filterRows);

    m_ribGroup = new QGroupBox(QStringLiteral("Render To RIB"));
    m_ribGroup->setCheckable(true);
    auto* ribLayout = new QGridLayout(m_ribGroup);
    m_ribName = new QLineEdit;
    m_ribName->setReadOnly(true);
    m_ribPick = new QPushButton(QStringLiteral("..."));
    m_keepShadows = new QCheckBox(QStringLiteral("Keep Shadows"));
    m_collectAll = new QCheckBox(QStringLiteral("Collect and Localize"));
    ribLayout->addWidget(m_ribName, 0, 0);
    ribLayout->addWidget(m_ribPick, 0, 1);
    ribLayout->addWidget(m_keepShadows, 1, 0, 1, 2);
    ribLayout->addWidget(m_collectAll, 2, 0, 1, 2);
    grid->addWidget(m_ribGroup, row++, 0, 1, 2);
    // The empty row below the last one takes the spare height, which keeps the controls together
    // at the top.
    grid->setRowStretch(row, 1);

    // The activated signal comes only from a choice by the user, so setting the index while
    // showing stored options does not report a change. The currentIndexChanged signal used for the
    // pixel filter also fires when code changes the index.
    connect(m_bucketOrder, qOverload<int>(&QComboBox::activated), this, &OxOptionsFrame::optionsChanged);
    connect(m_bucketSize, &OxEnumSlider::valueChanged, this, &OxOptionsFrame::optionsChanged);
    for (OxIntSlider* slider : {m_rayTraceDepth, m_xSamples, m_ySamples, m_shadowSamples})
        connect(slider, &OxIntSlider::valueChanged, this, &OxOptionsFrame::optionsChanged);
    for (OxFloatSlider* slider : {m_gain, m_gamma, m_shadingRate, m_xFilterWidth, m_yFilterWidth})
        connect(slider, &OxFloatSlider::valueChanged, this, &OxOptionsFrame::optionsChanged);
    connect(m_pixelFilter, qOverload<int>(&QComboBox::currentIndexChanged), this, &OxOptionsFrame::optionsChanged);
    // The group reports through updateRIB, which emits optionsChanged itself; a second direct
    // connection would report each toggle twice.
    connect(m_ribGroup, &QGroupBox::toggled, this, &OxDelightOptionsFrame::updateRIB);
    connect(m_ribPick, &QPushButton::clicked, this, &OxDelightOptionsFrame::pickRIB);
    connect(m_keepShadows, &QCheckBox::toggled, this, &OxOptionsFrame::optionsChanged);
    connect(m_collectAll, &QCheckBox::toggled, this, &OxOptionsFrame::optionsChanged);
    connect(OxDelightOptions::instance(), &OxDelightOptions::settingsChanged, this, &OxDelightOptionsFrame::updateOptions);

    // Must come last, since it writes to the widgets made above and relies on the connections. A
    // checkable group box starts checked, so a stored "off" toggles it here and updateRIB disables
    // the file controls.
    resetOptions();
}

// The order must stay ascending, because showDelightOptions searches from the end for the largest
// size that fits. The slider index is a position in this list.
QList<int> OxDelightOptionsFrame::bucketSizes()
{
    return {8, 16, 24, 32, 48, 64, 96, 128};
}

// Each setter below may emit settingsChanged, which reaches updateOptions at once. The refresh is
// only posted there: an immediate one would put old stored values back into widgets whose settings
// have not been written yet, and the remaining setters would then store those.
void OxDelightOptionsFrame::applyChanges()
{
    if (OxRenderOptions* options = renderOptions()) {
        options->setImageSize(QSize(m_imageWidth->getValue(), m_imageHeight->getValue()));
        options->setRayTraceDepth(m_rayTraceDepth->getValue());
        options->setShadowSamples(m_shadowSamples->getValue());
        options->setPixelSamples(float(m_xSamples->getValue()), float(m_ySamples->getValue()));
        options->setGain(m_gain->getValue());
        options->setGamma(m_gamma->getValue());
        options->setShadingRate(m_shadingRate->getValue());
        options->setFilterWidths(m_xFilterWidth->getValue(), m_yFilterWidth->getValue());
        options->setPixelFilter(m_pixelFilter->currentIndex());
    }
    OxDelightOptions* delight = OxDelightOptions::instance();
    delight->setRenderStyle(m_bucketOrder->currentIndex());
    // An index outside the list keeps the stored size.
    delight->setBucketSize(bucketSizes().value(m_bucketSize->getIndex(), delight->getBucketSize()));
    delight->setRenderToRIB(m_ribGroup->isChecked());
    // The full path comes from m_ribPath, as the line edit shows only the short file name.
    delight->setRIBFilename(m_ribPath);
    delight->setCollectAll(m_collectAll->isChecked());
    delight->setKeepShadows(m_keepShadows->isChecked());
}

void OxDelightOptionsFrame::showRenderOptions(const OxRenderOptions& options)
{
    m_imageWidth->setValue(options.getImageSize().width());
    m_imageHeight->setValue(options.getImageSize().height());
    m_rayTraceDepth->setValue(options.getRayTraceDepth());
    m_shadowSamples->setValue(options.getShadowSamples());
    // The sliders hold whole samples, so a stored 2.5 is shown as 2, and the next applyChanges
    // writes 2.0.
    m_xSamples->setValue(int(options.getXPixelSamples()));
    m_ySamples->setValue(int(options.getYPixelSamples()));
    m_gain->setValue(options.getGain());
    m_gamma->setValue(options.getGamma());
    m_shadingRate->setValue(options.getShadingRate());
    m_pixelFilter->setCurrentIndex(options.getPixelFilter());
    m_xFilterWidth->setValue(options.getXFilterWidth());
    m_yFilterWidth->setValue(options.getYFilterWidth());
}

void OxDelightOptionsFrame::showDelightOptions()
{
    const OxDelightOptions* delight = OxDelightOptions::instance();
    m_bucketOrder->setCurrentIndex(delight->getRenderStyle());
    // The largest offered size not above the stored one; a smaller size leaves the slider.
    const QList<int> sizes = bucketSizes();
    // A stored 40 passes over 128, 96, 64 and 48 and stops at 32, index 3.
    for (int i = sizes.size() - 1; i >= 0; --i) {
        if (sizes.at(i) <= delight->getBucketSize()) {
            m_bucketSize->setIndex(i);
            break;
        }
    }
    m_ribGroup->setChecked(delight->getRenderToRIB());
    m_ribPath = delight->getRIBFilename();
    m_ribName->setText(OxFileIO::getShortFileName(m_ribPath));
    m_collectAll->setChecked(delight->getCollectAll());
    m_keepShadows->setChecked(delight->getKeepShadows());
}

void OxDelightOptionsFrame::resetOptions()
{
    if (const OxRenderOptions* options = renderOptions())
        showRenderOptions(*options);
    showDelightOptions();
}

// The core defaults are only shown in the widgets; the renderer's own settings are also written to
// the store. The values below repeat the initial values of the fields in OxDelightOptions and have
// to change with them.
void OxDelightOptionsFrame::restoreOptions(const OxRenderOptions* defaults)
{
    if (defaults)
        showRenderOptions(*defaults);
    OxDelightOptions* delight = OxDelightOptions::instance();
    {
        // Holds back up to six settingsChanged signals from every listener while the fields and
        // saved settings still change. The block ends with this scope, and the page is then
        // refreshed directly.
        const QSignalBlocker blocker(delight);
        delight->setRenderStyle(OxDelightOptions::Horizontal);
        delight->setBucketSize(16);
        delight->setRenderToRIB(false);
        delight->setRIBFilename(QString());
        delight->setCollectAll(false);
        delight->setKeepShadows(true);
    }
    showDelightOptions();
}

bool OxDelightOptionsFrame::event(QEvent* e)
{
    if (e->type() == QEvent::Type(RefreshEventType)) {
        // Cleared before the refresh, so a settings change during it can post another event
        // instead of being swallowed.
        m_refreshPending = false;
        resetOptions();
        return true;
    }
    return OxOptionsFrame::event(e);
}

// The pending flag merges bursts: if applyChanges alters four settings, the first posts an event
// and the other three return here. The event queue owns and deletes the posted event.
void OxDelightOptionsFrame::updateOptions()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(RefreshEventType)));
}

void OxDelightOptionsFrame::pickRIB()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    if (!window)
        return;
    // Stays separate from m_ribPath until the dialog is accepted, so cancelling leaves the current
    // path alone. The accepted path reaches the settings only through applyChanges.
    QString chosen;
    if (!window->doFileDialog(false, QStringLiteral("Render to RIB"), OxFileIO::getFilePath(m_ribPath),
                              OxFileFilter(QStringLiteral("RIB Files"), QStringLiteral("rib")), chosen))
        return;
    m_ribPath = chosen;
    m_ribName->setText(OxFileIO::getShortFileName(m_ribPath));
    emit optionsChanged();
}

void OxDelightOptionsFrame::updateRIB(bool onOff)
{
    m_ribName->setEnabled(onOff);
    m_ribPick->setEnabled(onOff);
    emit optionsChanged();
}
