/*
 * Turns the dragging of a square handle into mix calls on the grid. A press notes the start and
 * opens an undo hold, moves shift the widget within the grid's mix area, and the release ends the
 * mix, puts the widget back and closes the hold. The open hold doubles as the drawing state, and
 * the Undo button follows the caption reported by the undo stack.
 */
#include "oxezpropertiesdragger.h"

#include "oxezicongridwgt.h"
#include "oxezkeys.h"
#include "oxundostack.h"
#include "oxundostackhold.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

OxEzPropertiesDragger::OxEzPropertiesDragger(QWidget* parent, OxEzIconGridWgt* grid) : QWidget(parent), m_grid(grid)
{
    setObjectName(QStringLiteral("ShapePropertiesDragger"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(0);
    layout->addWidget(new QWidget(this), 0);
    auto* inner = new QVBoxLayout;
    layout->addLayout(inner, 0);
    layout->addWidget(new QWidget(this), 0);

    auto* label = new QLabel(tr("Drag\nTo Mix\nMorphs"), this);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    inner->addWidget(label, 0, Qt::AlignHCenter | Qt::AlignBottom);
    auto* buttonBox = new QWidget(this);
    // The fixed box keeps the button's place, so the label does not shift when the button is shown
    // or hidden.
    buttonBox->setFixedSize(34, 18);
    auto* buttonLayout = new QVBoxLayout(buttonBox);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(0);
    inner->addWidget(buttonBox, 0, Qt::AlignHCenter | Qt::AlignTop);

    m_undoButton = new QPushButton(tr("Undo"), buttonBox);
    m_undoButton->setObjectName(QStringLiteral("Undo"));
    m_undoButton->setFixedSize(34, 18);
    buttonLayout->addWidget(m_undoButton);
    m_undoButton->hide();
    connect(m_undoButton, &QPushButton::clicked, oxUndoStack, &OxUndoStack::undo);
    connect(oxUndoStack, &OxUndoStack::undoCaptionChanged, this, &OxEzPropertiesDragger::undoCaptionChanged);
    // The signal reports later changes, so the caption already on the stack is applied by hand.
    undoCaptionChanged(oxUndoStack->getUndoCaption());
}

OxEzPropertiesDragger::~OxEzPropertiesDragger() = default;

void OxEzPropertiesDragger::setDrawHandle(bool draw)
{
    m_drawHandle = draw;
    update();
}

void OxEzPropertiesDragger::undoCaptionChanged(QString caption)
{
    // The caption is matched in translated form, so this key must stay the one that
    // mouseReleaseEvent accepts the hold with.
    m_undoButton->setVisible(caption == tr(OxEzKeys::kMixerDragCaption));
}

void OxEzPropertiesDragger::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_drawHandle)
        return;
    const int w = width() - 1;
    const int h = height() - 1;
    const int cx = width() / 2;
    const int cy = height() / 2;
    const int alpha = m_undoHold ? 128 : 255;
    QColor fill = palette().color(QPalette::Mid);
    QColor pen = palette().color(QPalette::Highlight);
    fill.setAlpha(alpha);
    pen.setAlpha(alpha);
    QPainter painter(this);
    // In a 100 by 100 widget w and h are 99, so the outline runs from 10 to 89 and the right arrow
    // has its base at 89 and its tip at 99.
    const QRect square(10, 10, w - 20, h - 20);
    painter.fillRect(square, fill);
    painter.setPen(pen);
    painter.drawRect(square);
    painter.setBrush(QBrush(pen));
    const QPolygon arrows[] = {QPolygon({QPoint(cx, 0), QPoint(cx - 10, 10), QPoint(cx + 10, 10)}),
                               QPolygon({QPoint(cx + 10, h - 10), QPoint(cx - 10, h - 10), QPoint(cx, h)}),
                               QPolygon({QPoint(10, cy + 10), QPoint(10, cy - 10), QPoint(0, cy)}),
                               QPolygon({QPoint(w - 10, cy - 10), QPoint(w - 10, cy + 10), QPoint(w, cy)})};
    for (const QPolygon& arrow : arrows)
        painter.drawPolygon(arrow, Qt::OddEvenFill);
}

void OxEzPropertiesDragger::mousePressEvent(QMouseEvent* event)
{
    m_dragging = true;
    m_startPos = pos();
    // Global coordinates are needed because the widget moves under the cursor, which shifts local
    // positions.
    m_pressGlobal = event->globalPos();
    m_grid->beginMix(pos().x(), pos().y());
    // A hold left open by an interrupted drag is dropped, not accepted.
    m_undoHold.reset();
    m_undoHold = std::make_unique<OxUndoStackHold>();
}

void OxEzPropertiesDragger::mouseMoveEvent(QMouseEvent* event)
{
    // A move without a press starts a drag here, with an offset of zero.
    if (!m_dragging)
        mousePressEvent(event);
    const QPoint candidate = m_startPos + (event->globalPos() - m_pressGlobal);
    const QRect area = m_grid->mixArea();
    // Clamps to the area: with left 0 and right 300, a candidate of 340 gives 300. If the bounds
    // cross, left and top win.
    const int x = qMax(area.left(), qMin(candidate.x(), area.right()));
    const int y = qMax(area.top(), qMin(candidate.y(), area.bottom()));
    move(x, y);
    m_grid->mix(x, y);
}

void OxEzPropertiesDragger::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    // Must come before the move back, since the grid is given the position where the handle was
    // dropped.
    m_grid->endMix(pos().x(), pos().y());
    move(m_startPos);
    if (m_undoHold) {
        // A drag that changed nothing is cancelled, so it leaves no empty undo step.
        if (m_grid->anyChanged())
            m_undoHold->accept(tr(OxEzKeys::kMixerDragCaption));
        else
            m_undoHold->cancel();
        m_undoHold.reset();
    }
    update();
}
