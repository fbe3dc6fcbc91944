/*
 * Answers the custom metrics, hints, elements and pixmaps that lie above Qt's custom bases, and
 * hands standard requests to the Fusion base style. Each override first tests its number with
 * isCustom, then works with the offset from the base. Pictures come from the compiled-in icon list
 * when it names a usable file; otherwise they are drawn once and kept in QPixmapCache. Offsets
 * that had to be drawn are collected in a shared set that generatedPixmaps reports.
 */
#include "oxstyle.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QPolygonF>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

namespace {

const int kCustomPixmapSize = 16;

// Values of the custom metrics; others take the margin.
const QHash<int, int>& customMetricTable()
{
    static const QHash<int, int> table = {
        {OxStyle::MarginMetric, 4},         {OxStyle::SliderHandleMetric, 8}, {OxStyle::RowHeightMetric, 20},
        {OxStyle::PaneTitleMetric, 18},     {OxStyle::DividerMetric, 6},      {OxStyle::TitleBarMetric, 18},
        {OxStyle::DotMetric, 11},           {OxStyle::MarkerMetric, 11},      {OxStyle::ToolButtonMetric, 22},
        {OxStyle::OptionsButtonMetric, 16}, {OxStyle::MenuButtonMetric, 16},  {OxStyle::FrameWidthMetric, 1}};
    return table;
}

// A colour of its own for every number, so that icons tell apart.
QColor styleHueFor(uint seed)
{
    // As 47 and 360 have no common factor, 360 consecutive seeds get different hues, and
    // neighbours lie 47 degrees apart: 17 gives 79 and 18 gives 126. Large hashes simply wrap in
    // unsigned arithmetic and still end up between 0 and 359.
    return QColor::fromHsv(int((seed * 47u) % 360u), 150, 200);
}

// A generated icon picture: a coloured disc with a short mark on it; the
// "on" form is lighter and ringed in white.
QPixmap styleGeneratedPixmap(const QString& cacheKey, const QColor& colour, const QString& mark, bool on = false)
{
    QPixmap pixmap;
    // Only the key is compared, so it must stand for the colour, the mark and the "on" form
    // together; two pictures sharing a key would both show the first one drawn.
    if (QPixmapCache::find(cacheKey, &pixmap))
        return pixmap;
    pixmap = QPixmap(kCustomPixmapSize, kCustomPixmapSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(on ? QPen(Qt::white, 2.0) : QPen(colour.darker(160)));
    painter.setBrush(on ? colour.lighter(140) : colour);
    // The inset is half the pen width, 1 for the 2-pixel ring and 0.5 for the thin one, so the
    // outline is not cut off at the pixmap's edge.
    const qreal inset = on ? 1.0 : 0.5;
    painter.drawEllipse(QRectF(inset, inset, kCustomPixmapSize - 2 * inset, kCustomPixmapSize - 2 * inset));
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, mark);
    // The painter has to release the pixmap before it is shared with the cache.
    painter.end();
    QPixmapCache::insert(cacheKey, pixmap);
    return pixmap;
}

// The theme icon file an action class or custom pixmap (key "pixmap:<hex offset>")
// is given by the icon list compiled into the library; empty when it has none.
QString styleThemeIconFile(const QString& key)
{
    // The list is read once, on the first request, and the table is kept for the rest of the run.
    // If the list cannot be opened the table stays empty and every key falls back to a generated
    // picture.
    static const QHash<QString, QString> files = [] {
        QHash<QString, QString> table;
        QFile list(QStringLiteral(":/icons/oxstyleicons.txt"));
        if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
            return table;
        while (!list.atEnd()) {
            const QStringList words = QString::fromUtf8(list.readLine()).simplified().split(QLatin1Char(' '));
            // A usable line is a key and a file name without its suffix; blank lines, comments and
            // lines with more or fewer words are passed over.
            if (words.size() != 2 || words.first().startsWith(QLatin1Char('#')))
                continue;
            const QString file = QStringLiteral(":/icons/%1.svg").arg(words.last());
            // An entry whose file is absent is left out, so the caller draws a picture instead of
            // showing an empty icon.
            if (QFile::exists(file))
                table.insert(words.first(), file);
        }
        return table;
    }();
    return files.value(key);
}

// Filled by OxStyle::standardPixmap and read by OxStyle::generatedPixmaps.
QSet<uint>& styleGeneratedOffsets()
{
    static QSet<uint> offsets;
    return offsets;
}

QString styleCustomPixmapKey(uint offset)
{
    // The offset is written in lower-case hex without a prefix, and the list must spell it the
    // same way: 128 becomes "pixmap:80".
    return QStringLiteral("pixmap:") + QString::number(offset, 16);
}

bool isCustom(int value, int base)
{
    // The comparison must be unsigned. A base such as PM_CustomBase (0xf0000000) is negative as an
    // int, so every standard value would pass as custom.
    return uint(value) >= uint(base);
}

// A button option that is checked or the default button asks for the "on" picture.
bool asksForOnPixmap(const QStyleOption* option)
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // The cast yields null for a missing option or one of another type, which then counts as
    // "off".
    return button && ((button->state & QStyle::State_On) || (button->features & QStyleOptionButton::DefaultButton));
}

} // namespace

// The proxy style takes ownership of the Fusion style.
OxStyle::OxStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int OxStyle::customMetric(int offset)
{
    // An offset without an entry, such as 5, gives the margin, 4.
    return customMetricTable().value(offset, customMetricTable().value(MarginMetric));
}

int OxStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (isCustom(metric, PM_CustomBase))
        return customMetric(int(metric) - int(PM_CustomBase));
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int OxStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    // Custom hints other than the mask hint answer 0.
    if (isCustom(hint, SH_CustomBase))
        return int(hint) - int(SH_CustomBase) == MaskOptionsButtonHint ? 1 : 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void OxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (!isCustom(element, PE_CustomBase)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (!option || !painter)
        return;
    // A checked element is coloured like a selected one.
    const bool selected = option->state & (State_Selected | State_On);
    QColor fill = selected ? option->palette.color(QPalette::Highlight) : option->palette.color(QPalette::Button);
    const int offset = int(element) - int(PE_CustomBase);
    if (offset == BrickTabBarElement) {
        painter->fillRect(option->rect, option->palette.color(QPalette::Window).darker(115));
        return;
    }
    // Only two flat colours are used, so that the picture can serve as a mask: black is the
    // button's shape, white what lies outside it.
    if (offset == OptionsButtonMaskElement) {
        painter->save();
        painter->fillRect(option->rect, Qt::white);
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::black);
        painter->drawEllipse(option->rect);
        painter->restore();
        return;
    }
    // A selected dot keeps the highlight colour even when it is also active; otherwise an active
    // dot takes the text colour and a plain one the base colour.
    if (offset == DotElement && !selected)
        fill = option->palette.color(option->state & State_Active ? QPalette::Text : QPalette::Base);
    painter->save();
    if (offset == DotElement) {
        // Ringed in the text colour so that a dot stands out on the light grid.
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(option->palette.color(QPalette::Text), 2.0));
        painter->setBrush(fill);
        // The 2-pixel ring reaches one pixel beyond the ellipse's edge, so the inset of 1 keeps it
        // within the element.
        painter->drawEllipse(QRectF(option->rect).adjusted(1.0, 1.0, -1.0, -1.0));
        painter->restore();
        return;
    }
    if (offset == MarkerElement) {
        // An open square with a cross, so the dots under it stay visible.
        painter->setPen(option->palette.color(QPalette::Highlight));
        // A one-pixel outline covers one pixel more than the rectangle's size, so an 11-pixel
        // marker is drawn from a 10-pixel rectangle.
        const QRect r = option->rect.adjusted(0, 0, -1, -1);
        painter->drawRect(r);
        painter->drawLine(r.center().x(), r.top(), r.center().x(), r.bottom());
        painter->drawLine(r.left(), r.center().y(), r.right(), r.center().y());
        painter->restore();
        return;
    }
    painter->setPen(option->palette.color(QPalette::Dark));
    painter->setBrush(fill);
    // Small elements are control points; larger ones are panels.
    if (option->rect.width() <= 16 && option->rect.height() <= 16) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->drawEllipse(option->rect.adjusted(0, 0, -1, -1));
    } else {
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

void OxStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    // A menu entry that switches something on and off shows its check box: with
    // its icon in that place it would only look pressed while on. A combo box's
    // list marks its entries the same way but shows no check box: its icons stay.
    const auto* entry = element == CE_MenuItem ? qstyleoption_cast<const QStyleOptionMenuItem*>(option) : nullptr;
    if (entry && entry->checkType == QStyleOptionMenuItem::NonExclusive && !entry->icon.isNull() &&
        !qobject_cast<const QComboBox*>(widget)) {
        // The option is const and belongs to the caller, so the icon is removed from a copy; text,
        // check state and the rest stay as they were.
        QStyleOptionMenuItem toggle(*entry);
        toggle.icon = QIcon();
        QProxyStyle::drawControl(element, &toggle, painter, widget);
        return;
    }
    if (!isCustom(element, CE_CustomBase)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (!option || !painter)
        return;
    const int offset = int(element) - int(CE_CustomBase);
    if (offset == OptionsButtonControl) {
        drawOptionsButton(option, painter);
        return;
    }
    if (offset == BrickTitleBarControl) {
        drawBrickTitleBar(option, painter);
        return;
    }
    // Any other custom control gets a tool button panel, with centred text if the option is a
    // button's.
    QStyleOption panel(*option);
    // Going through proxy() lets a style wrapped around this one still have its say in the panel.
    proxy()->drawPrimitive(PE_PanelButtonTool, &panel, painter, widget);
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
        painter->drawText(option->rect, Qt::AlignCenter, button->text);
}

void OxStyle::drawOptionsButton(const QStyleOption* option, QPainter* painter) const
{
    // Pressed, checked and menu-open states share the highlighted look.
    const bool down = option->state & (State_Sunken | State_DownArrow | State_On);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(option->palette.color(QPalette::Dark));
    painter->setBrush(down ? option->palette.color(QPalette::Highlight) : option->palette.color(QPalette::Button));
    painter->drawEllipse(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
    // A small down arrow: the button opens a menu.
    const QPointF c = QRectF(option->rect).center();
    // The arrow scales with the button: at a width of 16, a is 3.2, which makes a triangle 6.4
    // wide and 3.2 high around the centre.
    const qreal a = option->rect.width() / 5.0;
    painter->setBrush(option->palette.color(QPalette::ButtonText));
    painter->setPen(Qt::NoPen);
    painter->drawPolygon(QPolygonF({c + QPointF(-a, -a / 2), c + QPointF(a, -a / 2), c + QPointF(0, a / 2)}));
    painter->restore();
}

void OxStyle::drawBrickTitleBar(const QStyleOption* option, QPainter* painter) const
{
    const QRect bar = option->rect;
    // The close box takes its width from the metric and its height from the bar, so code that
    // tests for clicks on the box must use the same metric.
    const int side = customMetric(TitleBarMetric);
    painter->save();
    painter->fillRect(bar, option->palette.color(QPalette::Highlight).darker(130));
    // The close box: a cross in the square at the right end.
    const QRect box(bar.right() - side + 1, bar.top(), side, bar.height());
    // A quarter is left free on every side; an 18 by 18 box loses 4 pixels at each edge and leaves
    // a 10 by 10 cross.
    const QRect cross = box.adjusted(side / 4, bar.height() / 4, -side / 4, -bar.height() / 4);
    painter->setPen(QPen(option->palette.color(QPalette::HighlightedText), 2));
    painter->drawLine(cross.topLeft(), cross.bottomRight());
    painter->drawLine(cross.topRight(), cross.bottomLeft());
    painter->restore();
}

QPixmap OxStyle::standardPixmap(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const
{
    if (!isCustom(pixmap, SP_CustomBase))
        return QProxyStyle::standardPixmap(pixmap, option, widget);
    const uint offset = uint(pixmap) - uint(SP_CustomBase);
    const bool on = asksForOnPixmap(option);
    const QString themeFile = styleThemeIconFile(styleCustomPixmapKey(offset));
    // For a theme file the "on" form is the icon's Selected mode, not a separate picture.
    if (!themeFile.isEmpty())
        return QIcon(themeFile).pixmap(kCustomPixmapSize, on ? QIcon::Selected : QIcon::Normal);
    // Repeated requests add nothing, since the set holds each offset once.
    styleGeneratedOffsets().insert(offset);
    // Both forms of an offset are cached under separate keys. The mark is the offset in hex, so
    // 128 shows "80".
    return styleGeneratedPixmap(QStringLiteral("OxStyle:sp:%1:%2").arg(offset).arg(on ? "on" : "off"), styleHueFor(offset),
                                QString::number(offset, 16).toUpper(), on);
}

QIcon OxStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (!isCustom(icon, SP_CustomBase))
        return QProxyStyle::standardIcon(icon, option, widget);
    // A theme icon is built from the file itself, so it can be rendered at whatever size is asked
    // for. Going through standardPixmap would fix it at 16 pixels; only the generated fallback
    // does so, and that call also records the offset.
    const QString themeFile = styleThemeIconFile(styleCustomPixmapKey(uint(icon) - uint(SP_CustomBase)));
    return themeFile.isEmpty() ? QIcon(standardPixmap(icon, option, widget)) : QIcon(themeFile);
}

OxTextStyle OxStyle::textStyle(quint32 element, const QStyleOption* option, const QWidget* widget) const
{
    // Both the option and the widget may be null; the style's palette and the default font then
    // take their place.
    const QPalette palette = option ? option->palette : getColors();
    const QFont font = widget ? widget->font() : QFont();
    // Captions read the Active colour group, so they keep their colour when the palette's current
    // group is another one.
    if (element == IconCaptionText)
        return OxTextStyle(palette.color(QPalette::Active, QPalette::Text), font);
    return OxTextStyle(palette.color(QPalette::Text), font);
}

QPalette OxStyle::getColors() const
{
    return standardPalette();
}

QIcon OxStyle::icon(int standardPixmap)
{
    // The request goes to the installed application style, so the number must already include
    // SP_CustomBase for a custom pixmap.
    return QApplication::style()->standardIcon(QStyle::StandardPixmap(standardPixmap));
}

QIcon OxStyle::actionIcon(const QString& actionClassName)
{
    // Class names are looked up as they are; the "pixmap:" prefix keeps the offset keys apart from
    // them in the same table.
    const QString themeFile = styleThemeIconFile(actionClassName);
    return themeFile.isEmpty() ? generatedActionIcon(actionClassName) : QIcon(themeFile);
}

QList<uint> OxStyle::generatedPixmaps()
{
    QList<uint> offsets = styleGeneratedOffsets().values();
    // A set has no fixed order; sorting makes the result the same from call to call.
    std::sort(offsets.begin(), offsets.end());
    return offsets;
}

QIcon OxStyle::generatedActionIcon(const QString& actionClassName)
{
    // The common parts of class names are removed so that the two letters left tell actions apart:
    // "OxMoveToolAction" becomes "MoveTool" and is marked "Mo". A name with nothing else in it
    // gives a disc without a mark.
    const QString mark = QString(actionClassName).remove(QStringLiteral("Ox")).remove(QStringLiteral("Action")).left(2);
    // The key holds the full class name because different classes can share a mark.
    return QIcon(
        styleGeneratedPixmap(QStringLiteral("OxStyle:action:") + actionClassName, styleHueFor(qHash(actionClassName)), mark));
}
