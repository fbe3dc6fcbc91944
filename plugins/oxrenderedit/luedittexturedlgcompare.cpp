// The render editor's Compare page, its controls and the blend alignment.
#include "luedittexturedlg.h"

#include "luimagelayer.h"
#include "luimagewgt.h"
#include "lulayerresultview.h"
#include "lurendalbumpane.h"
#include "lusliderfactory.h"
#include "oxfloatcolor.h"
#include "oxfloatslider.h"
#include "oxq3popupmenu.h"

#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const compareOptionsHelp = QT_TRANSLATE_NOOP(
    "LuEditTextureDlg", "<b>Comparison Options:</b><br>Use the drop menus to select the two images to be compared, and "
                        "then select the desired comparison type from the center menu.");
const char* const alignHelp = QT_TRANSLATE_NOOP(
    "LuEditTextureDlg",
    "<b>Alignment Options:</b><br>This option is only relevant if you are using source images with different "
    "dimensions.<br><br> Select the desired alignment option and the secondary image will be placed according to that "
    "setting.<br><br>The Fit option will stretch (or shrink) the Secondary image to match that of the Primary image.");

// A W x H picture of checks with `picture` drawn centred on it.
QImage centredOnChecks(const QImage& picture, int width, int height)
{
    QImage composed(width, height, QImage::Format_RGB32);
    LuEditTextureDlg::fillCheckerboard(&composed);
    QPainter painter(&composed);
    painter.drawImage(int(float(width - picture.width()) * 0.5f), int(float(height - picture.height()) * 0.5f), picture);
    return composed;
}

void mixInto(QImage& first, const QImage& second, float share)
{
    for (int x = 0; x < first.width(); ++x) {
        for (int y = 0; y < first.height(); ++y) {
            const OxFloatColor a(first.pixel(x, y));
            const OxFloatColor b(second.pixel(x, y));
            const auto channel = [share](float p, float q) {
                return std::clamp(int((p * (1.0f - share) + q * share) * 255.0f), 0, 255);
            };
            first.setPixel(x, y, qRgba(channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), 255));
        }
    }
}

// A compare picture that has something to show, else null (an empty layer
// counts as no picture).
const QImage* shownPicture(const QImage* picture)
{
    return picture && !picture->isNull() ? picture : nullptr;
}

} // namespace

QWidget* LuEditTextureDlg::buildComparePage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("luWgtView"));
    auto* grid = new QGridLayout(page);
    grid->setObjectName(QStringLiteral("CompareTabLayout"));
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    compareScrollView = new LuLayerResultView(page, QStringLiteral("compareScrollView"));
    compareScrollView->setWhatsThis(
        tr("<b>Compare View:</b><br>Allows you to compare two renders using various methods.<br><br><i>Panning:</i> "
           "hold down the left mouse button and drag, or use the scroll bars.<br><i>Zooming:</i> Use the Zoom buttons "
           "to adjust the viewing scale.<br>"));
    compareDisplayWgt = new LuImageWgt(compareScrollView->viewport(), QStringLiteral("compareDisplayWgt"));
    compareScrollView->setWidget(compareDisplayWgt);
    grid->addWidget(compareScrollView, 0, 0, 1, 3);

    const auto optionButton = [this, page](const QString& text) {
        auto* button = new QPushButton(text, page);
        button->setAutoDefault(false);
        button->setWhatsThis(tr(compareOptionsHelp));
        return button;
    };
    for (int side = 0; side < 2; ++side) {
        QPushButton* button = optionButton(tr("Select Image"));
        compareMenu[side] = new OxQ3PopupMenu(button);
        button->setMenu(compareMenu[side]);
        connect(compareMenu[side], &QMenu::aboutToShow, this,
                side == 0 ? &LuEditTextureDlg::compareMenu0Build : &LuEditTextureDlg::compareMenu1Build);
        connect(compareMenu[side], &QMenu::triggered, this, [this, side](QAction* entry) {
            const int id = entry->data().toInt();
            side == 0 ? compareMenu0Changed(id) : compareMenu1Changed(id);
        });
        grid->addWidget(button, 1, side * 2);
    }
    QPushButton* typeButton = optionButton(tr("CompareType"));
    compareTypeMenu = new OxQ3PopupMenu(typeButton);
    compareTypeMenu->insertItem(QStringLiteral("Horizontal Wipe"), 1);
    compareTypeMenu->insertItem(QStringLiteral("Vertical Wipe"), 2);
    compareTypeMenu->insertItem(QStringLiteral("Toggle"), 3);
    compareTypeMenu->insertItem(QStringLiteral("Opacity"), 0);
    typeButton->setMenu(compareTypeMenu);
    connectIdMenu(compareTypeMenu, typeButton, &LuEditTextureDlg::compareTypeChanged);
    typeButton->setText(QStringLiteral("Horizontal Wipe"));
    compareType = 1;
    grid->addWidget(typeButton, 1, 1);

    compareSlider = createFloatSlider(page, 0.0f, 1.0f, 0.5f);
    compareSlider->setFixedHeight(20);
    compareSlider->setWhatsThis(
        tr("<b>Percent Setting:</b><br>Use the slider to adjust the percent setting. For Horizontal and Vertical Wipes, "
           "this will set the split position. For Opacity comparisons, this will set the opacity percent"));
    connect(compareSlider, &OxFloatSlider::valueChanged, this, &LuEditTextureDlg::compareSliderChanged);
    grid->addWidget(compareSlider, 2, 0, 1, 3);

    compareToggleBtn = new QPushButton(tr("Viewing Left Image"), page);
    compareToggleBtn->setAutoDefault(false);
    compareToggleBtn->setFixedHeight(20);
    compareToggleBtn->setWhatsThis(tr("<b>Toggle:</b><br>Click to toggle between viewing the first or second image."));
    connect(compareToggleBtn, &QPushButton::clicked, this, &LuEditTextureDlg::compareToggleClicked);
    compareToggleBtn->hide();
    grid->addWidget(compareToggleBtn, 3, 0, 1, 3);
    return page;
}

void LuEditTextureDlg::fillCheckerboard(QImage* picture)
{
    if (!picture)
        return;
    picture->fill(0xFFC0C0C0);
    QImage tile(16, 16, QImage::Format_RGB32);
    tile.fill(0xFF808080);
    const int columns = (picture->width() / 16) / 2 + 1;
    const int rows = picture->height() / 16 + 1;
    QPainter painter(picture);
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j)
            painter.drawImage((2 * i + j % 2) * 16, 16 * j, tile);
}

QImage LuEditTextureDlg::composeComparison() const
{
    const QImage* first = shownPicture(compareImage[0]);
    const QImage* second = shownPicture(compareImage[1]);
    if (!first || !second)
        return (first ? *first : *second).copy();
    // Drawn without their alpha, so each drawing is opaque.
    const QImage opaqueFirst = first->convertToFormat(QImage::Format_RGB32);
    const QImage opaqueSecond = second->convertToFormat(QImage::Format_RGB32);
    const int width = std::max(first->width(), second->width());
    const int height = std::max(first->height(), second->height());
    const float share = compareSlider ? compareSlider->getValue() : 0.5f;
    if (compareType == 3)
        return centredOnChecks(compareShowRight != 0 ? opaqueSecond : opaqueFirst, width, height);
    QImage composed = centredOnChecks(opaqueFirst, width, height);
    const QImage other = centredOnChecks(opaqueSecond, width, height);
    if (compareType == 1 || compareType == 2) {
        const QPoint split = compareType == 1 ? QPoint(int(float(width) * share), 0) : QPoint(0, int(float(height) * share));
        QPainter painter(&composed);
        painter.drawImage(split, other, QRect(split, other.rect().bottomRight()));
    } else if (compareType == 0) {
        mixInto(composed, other, share);
    }
    return composed;
}

void LuEditTextureDlg::drawCompareView(float previousZoom)
{
    if (!compareDisplayWgt || !compareScrollView)
        return;
    if (!shownPicture(compareImage[0]) && !shownPicture(compareImage[1])) {
        compareDisplayWgt->setImage(QImage());
        compareDisplayWgt->update();
        return;
    }
    const QImage composed = composeComparison();
    compareDisplayWgt->setImage(QImage());
    showInView(composed, compareZoom, previousZoom, compareScrollView, compareDisplayWgt);
}

void LuEditTextureDlg::compareMenuChanged(int side, int menuId)
{
    auto* button = compareMenu[side] ? qobject_cast<QPushButton*>(compareMenu[side]->parent()) : nullptr;
    const QString text = menuText(compareMenu[side], menuId);
    if (button && !text.isNull())
        button->setText(text);
    if (compareImageOwned[side])
        delete compareImage[side];
    compareImageOwned[side] = false;
    switch (menuId) {
    case 0:
        compareImage[side] = layers[0]->getResultImage();
        break;
    case 1:
        compareImage[side] = layers[1]->getResultImage();
        break;
    case 2:
        compareImage[side] = resultImage;
        break;
    default:
        compareImage[side] = loadAlbumImage(menuId - compareFixedCount);
        compareImageOwned[side] = true;
        break;
    }
    compareMenuId[side] = menuId;
    drawCompareView(compareZoom);
}

void LuEditTextureDlg::compareMenu0Changed(int menuId)
{
    compareMenuChanged(0, menuId);
}

void LuEditTextureDlg::compareMenu1Changed(int menuId)
{
    compareMenuChanged(1, menuId);
}

void LuEditTextureDlg::compareTypeChanged(int menuId)
{
    compareType = menuId;
    if (compareSlider)
        compareSlider->setVisible(menuId != 3);
    if (compareToggleBtn)
        compareToggleBtn->setVisible(menuId == 3);
    drawCompareView(compareZoom);
}

void LuEditTextureDlg::compareSliderChanged(float)
{
    drawCompareView(compareZoom);
}

void LuEditTextureDlg::compareToggleClicked()
{
    compareShowRight = 1 - compareShowRight;
    if (compareToggleBtn)
        compareToggleBtn->setText(compareShowRight == 1 ? tr("Viewing Right Image") : tr("Viewing Left Image"));
    drawCompareView(compareZoom);
}

void LuEditTextureDlg::compareToggleChanged(bool isOn)
{
    if (compareToggleBtn)
        compareToggleBtn->setText(isOn ? tr("Viewing Right Image") : tr("Viewing Left Image"));
    drawCompareView(compareZoom);
}

void LuEditTextureDlg::compareSourceSwap()
{
    for (int side = 0; side < 2; ++side)
        if (compareMenuId[side] == 0 || compareMenuId[side] == 1)
            compareImage[side] = layers[compareMenuId[side]]->getResultImage();
    drawCompareView(compareZoom);
}

void LuEditTextureDlg::refreshAlbumCompareSources(LuRendAlbumPane* pane)
{
    for (int side = 0; side < 2; ++side) {
        if (compareMenuId[side] < compareFixedCount)
            continue;
        // Album copies are never found in the album again.
        if (pane->findImageIndex(compareImage[side]) >= 0)
            continue;
        if (compareImageOwned[side])
            delete compareImage[side];
        compareImageOwned[side] = false;
        compareImage[side] = nullptr;
        compareMenuId[side] = -1;
        if (auto* button = compareMenu[side] ? qobject_cast<QPushButton*>(compareMenu[side]->parent()) : nullptr)
            button->setText(tr("Select Image"));
    }
    drawCompareView(compareZoom);
}

QWidget* LuEditTextureDlg::buildAlignOptions(QWidget* parent)
{
    blendAlignWidget = new QWidget(parent);
    auto* box = new QVBoxLayout(blendAlignWidget);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(5);
    const struct {
        const char* entries[4];
        int ids[4];
        void (LuEditTextureDlg::*slot)(int);
        int& value;
    } options[] = {{{"Align Top", "Center Vertical", "Align Bottom", "Fit Vertical"},
                    {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom, 0xE0},
                    &LuEditTextureDlg::blendAlignChangedV,
                    blendAlignV},
                   {{"Align Left", "Center Horizontal", "Align Right", "Fit Horizontal"},
                    {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, 0x1F},
                    &LuEditTextureDlg::blendAlignChangedH,
                    blendAlignH}};
    for (const auto& option : options) {
        auto* button = new QPushButton(tr("Align H"), blendAlignWidget);
        button->setAutoDefault(false);
        button->setWhatsThis(tr(alignHelp));
        auto* menu = new OxQ3PopupMenu(button);
        for (int i = 0; i < 4; ++i) {
            if (i == 3)
                menu->addSeparator();
            menu->insertItem(QString::fromLatin1(option.entries[i]), option.ids[i]);
        }
        button->setMenu(menu);
        connectIdMenu(menu, button, option.slot);
        button->setText(QString::fromLatin1(option.entries[0]));
        option.value = option.ids[0];
        box->addWidget(button);
    }
    return blendAlignWidget;
}
