/*
 * Frames the layer list with "Top" and "Bottom" labels and two arrow buttons. A button click
 * copies the sorted rows, reorders the copy and hands the resulting node order to the list's
 * repackList, which renumbers the garments' layers. The rows on screen follow from those layers,
 * so a move changes the garments themselves and not just the view.
 */
#include "optlayeringwidget.h"

#include "optclothwidgets.h"
#include "optlayerlist.h"
#include "optlayerlistitem.h"
#include "oxstyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* makeArrowButton(QWidget* parent, const QString& name, int pixmap)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(OxStyle::icon(QStyle::SP_CustomBase + pixmap));
    // The width is capped at twice the height, so the arrow buttons stay small in a wide pane.
    const int height = button->minimumSizeHint().height();
    button->setMaximumSize(2 * height, height);
    return button;
}

} // namespace

OptLayeringWidget::OptLayeringWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OptGarmentTabLayeringWidget"));
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    const int spacing = OptClothWidgets::layoutSpacing();
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("OptLayeringWidgetMainVBoxLyout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(new QLabel(tr("Top"), this));
    m_list = new OptLayerList(this);
    m_list->setObjectName(QStringLiteral("OptLayeringWidgetLayerList"));
    layout->addWidget(m_list);
    layout->addWidget(new QLabel(tr("Bottom"), this));
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("OptLayeringWidgetButtonHBox"));
    buttons->setSpacing(spacing);
    auto* spacer = new QWidget(this);
    spacer->setObjectName(QStringLiteral("Spacer"));
    // The stretch on the empty widget pushes both buttons to the right.
    buttons->addWidget(spacer, 100);
    QPushButton* up = makeArrowButton(this, QStringLiteral("OptLayeringWidgetUpButton"), OxStyle::MoveUpPixmap);
    QPushButton* down = makeArrowButton(this, QStringLiteral("OptLayeringWidgetDownButton"), OxStyle::MoveDownPixmap);
    buttons->addWidget(up);
    buttons->addWidget(down);
    layout->addLayout(buttons);
    OptClothWidgets::registerHelp(m_list, tr("Layering"), QString());
    OptClothWidgets::registerHelp(up, tr("Move Up"), QString());
    OptClothWidgets::registerHelp(down, tr("Move Down"), QString());
    setMinimumSize(minimumSizeHint());
    connect(up, &QPushButton::clicked, this, &OptLayeringWidget::upButtonClicked);
    connect(down, &QPushButton::clicked, this, &OptLayeringWidget::downButtonClicked);
}

void OptLayeringWidget::getLayerOrder(QList<OxNode*>& nodes)
{
    m_list->getLayerOrder(nodes);
}

void OptLayeringWidget::moveSelected(bool up)
{
    // Neighbours are taken from row positions, so the rows must match the current layers before
    // they are read.
    m_list->sortRows();
    QList<OptLayerListItem*> rows = m_list->rows();
    if (up) {
        // Going from the top, a row swapped to i - 1 is not met again and so moves one place only:
        // A, B, C with B selected becomes B, A, C.
        for (int i = 1; i < rows.size(); ++i)
            if (rows.at(i)->isSelected() && !rows.at(i - 1)->isSelected())
                rows.swapItemsAt(i - 1, i);
    } else {
        // Going from the bottom for the same reason: with A selected in A, B, C, a walk from the
        // top would meet A again at each step and carry it to the end. Lists of fewer than two
        // rows skip both loops.
        for (int i = rows.size() - 2; i >= 0; --i)
            if (rows.at(i)->isSelected())
                rows.swapItemsAt(i, i + 1);
    }
    QList<OxNode*> order;
    for (const OptLayerListItem* row : rows)
        order.append(row->getNode());
    m_list->repackList(order);
}

void OptLayeringWidget::upButtonClicked()
{
    moveSelected(true);
}

void OptLayeringWidget::downButtonClicked()
{
    moveSelected(false);
}

void OptLayeringWidget::repackLayerList()
{
    // The order goes back in as it was read, so only the layer numbers change.
    QList<OxNode*> order;
    m_list->getLayerOrder(order);
    m_list->repackList(order);
}

void OptLayeringWidget::updateLayering()
{
    // Rebuilds the rows from the scene's nodes and leaves the layer numbers of listed garments
    // alone.
    m_list->updateList();
}
