/*
 * Draws a square push button through custom elements of the current style, which also gives its
 * side length and decides whether it is masked. Construction and style changes both run
 * fitToStyle, which sizes the button and then rebuilds the mask. Painting turns the button's state
 * into style flags and leaves the drawing to the style.
 */
#include "oxtabbaroptionsbtn.h"

#include "oxstyle.h"

#include <QBitmap>
#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>

OxTabBarOptionsBtn::OxTabBarOptionsBtn(QWidget* parent, const QString& name) : QPushButton(parent)
{
    setObjectName(name);
    fitToStyle();
    connect(this, &QPushButton::pressed, this, QOverload<>::of(&QWidget::update));
    connect(this, &QPushButton::released, this, QOverload<>::of(&QWidget::update));
}

OxTabBarOptionsBtn::~OxTabBarOptionsBtn() = default;

void OxTabBarOptionsBtn::fitToStyle()
{
    const int side = style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + OxStyle::OptionsButtonMetric));
    setFixedSize(side, side);
    // The mask is drawn at the widget's size, so this must follow setFixedSize.
    updateMask();
}

void OxTabBarOptionsBtn::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        fitToStyle();
}

void OxTabBarOptionsBtn::updateMask()
{
    // The previous style may have set a mask, so a style without one has to clear it.
    if (!style()->styleHint(QStyle::StyleHint(QStyle::SH_CustomBase + OxStyle::MaskOptionsButtonHint))) {
        clearMask();
        return;
    }
    QPixmap shape(size());
    // Dark pixels become the set bits of the bitmap, which a mask shows: the button starts fully
    // visible, and whatever the style paints light is cut away.
    shape.fill(Qt::black);
    {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = rect();
        // The enclosing block ends this painter before the pixmap is converted to a bitmap.
        QPainter painter(&shape);
        style()->drawPrimitive(QStyle::PrimitiveElement(QStyle::PE_CustomBase + OxStyle::OptionsButtonMaskElement), &option,
                               &painter, this);
    }
    setMask(QBitmap(shape));
}

void OxTabBarOptionsBtn::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    option.initFrom(this);
    // initFrom has already filled in flags such as hover; the style is to see just those set
    // below.
    option.state = QStyle::State_None;
    if (isEnabled())
        option.state |= QStyle::State_Enabled;
    if (hasFocus())
        option.state |= QStyle::State_HasFocus;
    // A press is passed as State_DownArrow, not the usual State_Sunken, so the style has to test
    // for that flag.
    if (isDown())
        option.state |= QStyle::State_DownArrow;
    if (isChecked())
        option.state |= QStyle::State_On;
    if (!isFlat() && !isDown())
        option.state |= QStyle::State_Raised;
    if (isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    option.rect = rect();
    QPainter painter(this);
    style()->drawControl(QStyle::ControlElement(QStyle::CE_CustomBase + OxStyle::OptionsButtonControl), &option, &painter, this);
}
