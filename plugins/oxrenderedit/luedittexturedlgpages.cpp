// The render editor's Brightness page, command row and Results page.
#include "luedittexturedlg.h"

#include "luimagelayer.h"
#include "luimagewgt.h"
#include "lulayerresultview.h"
#include "lusliderfactory.h"
#include "oxfloatslider.h"
#include "oxstyle.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char* const zoomHelp = QT_TRANSLATE_NOOP(
    "LuEditTextureDlg",
    "<b>Image Zooming:</b><br>Sets the zoom or scaling level for the image display.<br><br><i>Zoom Level:</i> Displays "
    "the current zoom level.<br><i>Zoom Out:</i> Moves away from the image so more of it will be visible.<br><i>Zoom "
    "In:</i> Moves towards the image to allow viewing in greater detail.<br><i>Zoom To Fit:</i> Forces the entire "
    "image to fit within the viewing area.");
const char* const resultsCommandsHelp = QT_TRANSLATE_NOOP(
    "LuEditTextureDlg",
    "<b>Results View Commands:</b><br><br><i>Image Size:</i> Displays the final pixel size for the image.<br><i>Save "
    "As...:</i> Saves the image using the standard File dialog.<br><i>Copy to Album:</i> Copies the image into the "
    "album, where it can then be used as one of the image sources for further adjustments or blending.<br><i>Copy to "
    "Clipboard:</i> Copies the image to the clipboard so it can be pasted into a different application.<br><i>Paste "
    "from Clipboard:</i> Allows you to paste an image into the Editor from another application. Generally, you would "
    "then use the Copy to Album action to allow using the image for additional blending operations.<br>");

QIcon customIcon(const QWidget* widget, int offset)
{
    return QIcon(widget->style()->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + offset)));
}

} // namespace

QWidget* LuEditTextureDlg::buildBrightnessPage(QWidget* parent)
{
    QVBoxLayout* box = nullptr;
    QWidget* page = newPage(parent, QStringLiteral("luBrightnessWidget"), box);
    auto* group = new QGroupBox(QStringLiteral("Adjustments"), page);
    group->setWhatsThis(tr("<b>Adjustments:</b><br>Drag the sliders to make adjustments to the settings.<br>"));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(20, 20, 20, 20);
    const struct {
        const char* label;
        void (LuEditTextureDlg::*slot)(float);
    } rows[] = {{"Contrast", &LuEditTextureDlg::slotBrightChange1},
                {"Brightness", &LuEditTextureDlg::slotBrightChange2},
                {"Gamma", &LuEditTextureDlg::slotBrightChange3}};
    for (int row = 0; row < 3; ++row) {
        auto* label = new QLabel(QString::fromLatin1(rows[row].label), group);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 0);
        brightSlider[row] = createFloatSlider(page, 0.0f, 3.0f, 1.0f);
        brightSlider[row]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(brightSlider[row], &OxFloatSlider::valueChanged, this, rows[row].slot);
        grid->addWidget(brightSlider[row], row, 1);
    }
    box->addWidget(group);
    box->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    return page;
}

void LuEditTextureDlg::slotBrightChange1(float newVal)
{
    setLayerValue(0, newVal, &LuImageLayer::getBrightValue, &LuImageLayer::setBrightValues);
}

void LuEditTextureDlg::slotBrightChange2(float newVal)
{
    setLayerValue(1, newVal, &LuImageLayer::getBrightValue, &LuImageLayer::setBrightValues);
}

void LuEditTextureDlg::slotBrightChange3(float newVal)
{
    setLayerValue(2, newVal, &LuImageLayer::getBrightValue, &LuImageLayer::setBrightValues);
}

QPushButton* LuEditTextureDlg::commandButton(QWidget* parent, const QString& text, const QString& name,
                                             void (LuEditTextureDlg::*slot)())
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, slot);
    parent->layout()->addWidget(button);
    return button;
}

QWidget* LuEditTextureDlg::buildCommandButtons(QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("luWgtCommandBtns"));
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(5);
    box->setAlignment(Qt::AlignTop);
    commandButton(row, tr("Reset All Tabs"), QStringLiteral("cmdResetAll"), &LuEditTextureDlg::resetAll)
        ->setWhatsThis(tr("<b>Reset All:</b><br>Resets the tab values to their defaults."));
    commandButton(row, tr("Reset Current Tab"), QStringLiteral("cmdResetCurrent"), &LuEditTextureDlg::resetTabValues)
        ->setWhatsThis(tr("<b>Reset:</b><br>Resets values for the current tab to their defaults."));
    box->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    zoomLabel = new QLabel(QStringLiteral("Zoom Level: 100%"), row);
    box->addWidget(zoomLabel);
    zoomOutBtn = commandButton(row, tr("Zoom Out"), QStringLiteral("cmdZoomOutBtn"), &LuEditTextureDlg::zoomOut);
    zoomInBtn = commandButton(row, tr("Zoom In"), QStringLiteral("cmdZoomInBtn"), &LuEditTextureDlg::zoomIn);
    zoomFitBtn = commandButton(row, tr("Zoom To Fit"), QStringLiteral("cmdZoomFitBtn"), &LuEditTextureDlg::zoomToFit);
    for (QWidget* zoomWidget : {static_cast<QWidget*>(zoomLabel), static_cast<QWidget*>(zoomOutBtn),
                                static_cast<QWidget*>(zoomInBtn), static_cast<QWidget*>(zoomFitBtn)})
        zoomWidget->setWhatsThis(tr(zoomHelp));
    return row;
}

QToolButton* LuEditTextureDlg::resultsToolButton(QWidget* parent, const QString& text, const QString& name, const QIcon& icon,
                                                 void (LuEditTextureDlg::*slot)())
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(text);
    button->setIcon(icon);
    button->setWhatsThis(tr(resultsCommandsHelp));
    connect(button, &QToolButton::clicked, this, slot);
    return button;
}

QWidget* LuEditTextureDlg::buildResultsPage(QWidget* parent)
{
    QVBoxLayout* box = nullptr;
    QWidget* page = newPage(parent, QStringLiteral("luWgtView"), box);
    resultsScrollView = new LuLayerResultView(page, QStringLiteral("resultsScrollView"));
    resultsScrollView->setWhatsThis(
        tr("<b>Results View:</b><br>Displays the resulting image from all adjustment and blending "
           "operations.<br><br><i>Panning:</i> hold down the left mouse button and drag, or use the scroll "
           "bars.<br><i>Zooming:</i> Use the Zoom buttons to adjust the viewing scale.<br>"));
    box->addWidget(resultsScrollView);
    resultsDisplayWgt = new LuImageWgt(resultsScrollView->viewport(), QStringLiteral("resultsDisplayWgt"));
    resultsScrollView->setWidget(resultsDisplayWgt);

    auto* row = new QHBoxLayout;
    row->setSpacing(5);
    box->addLayout(row);
    resultSizeLabel = new QLabel(QStringLiteral("(image size)"), page);
    resultSizeLabel->setWhatsThis(tr(resultsCommandsHelp));
    row->addWidget(resultSizeLabel);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const QIcon openIcon = qobject_cast<OxStyle*>(style()) ? OxStyle::actionIcon(QStringLiteral("OxOpenAction")) : QIcon();
    const struct {
        const char* text;
        const char* name;
        QIcon icon;
        const char* shortcut;
        void (LuEditTextureDlg::*slot)();
        bool spaced;
    } buttons[] = {
        {QT_TR_NOOP("Save the current image to disk (Ctrl+S)"), "tbSaveAs", customIcon(this, 113), "Ctrl+S",
         &LuEditTextureDlg::fileSaveAs, true},
        {QT_TR_NOOP("Open an image"), "tbOpen", openIcon, nullptr, &LuEditTextureDlg::fileOpen, true},
        {QT_TR_NOOP("Copy the current image into the Album"), "tbRenderToAlbum", customIcon(this, 114), nullptr,
         &LuEditTextureDlg::saveToAlbum, true},
        {QT_TR_NOOP("Copy the image to the clipboard (Ctrl+C)"), "tbCopy", customIcon(this, 115), "Ctrl+C",
         &LuEditTextureDlg::editCopyToClipboard, false},
        {QT_TR_NOOP("Paste the clipboard image (Ctrl+V)"), "tbPaste", customIcon(this, 116), "Ctrl+V",
         &LuEditTextureDlg::editPasteFromClipboard, false},
    };
    for (const auto& entry : buttons) {
        QToolButton* button = resultsToolButton(page, tr(entry.text), QString::fromLatin1(entry.name), entry.icon, entry.slot);
        if (entry.shortcut)
            button->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        row->addWidget(button);
        if (entry.spaced)
            row->addItem(new QSpacerItem(10, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    }
    return page;
}
