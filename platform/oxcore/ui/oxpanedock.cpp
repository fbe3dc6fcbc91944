#include "oxpanedock.h"

#include "oxactionmenu.h"
#include "oxpane.h"
#include "oxstyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QToolButton>

OxPaneDock::OxPaneDock(OxPane* pane, QWidget* parent)
    : QDockWidget(pane->getName(), parent), m_pane(pane), m_optionsButton(new QToolButton)
{
    // Saved layouts find the dock again by its pane's class.
    setObjectName(pane->getClassName());
    // A pane keeps its minimum size; a dock narrower or shorter than that
    // scrolls it, so that the viewports keep their room in a small window.
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(pane);
    setWidget(scroller);
    // Tabs and widgets a pane gets later change what it needs.
    pane->installEventFilter(this);
    followPaneMinimum();

    auto* caption = new QWidget;
    auto* layout = new QHBoxLayout(caption);
    const int margin = OxStyle::customMetric(OxStyle::MarginMetric);
    layout->setContentsMargins(margin, 0, margin, 0);
    layout->setSpacing(margin);
    layout->addWidget(new QLabel(pane->getName()), 1);

    const int side = OxStyle::customMetric(OxStyle::OptionsButtonMetric);
    m_optionsButton->setObjectName(QStringLiteral("PaneOptionsButton"));
    m_optionsButton->setFixedSize(side, side);
    m_optionsButton->setPopupMode(QToolButton::InstantPopup);
    m_optionsButton->setArrowType(Qt::DownArrow);
    auto* menu = new QMenu(m_optionsButton);
    m_optionsButton->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, &OxPaneDock::fillOptionsMenu);
    layout->addWidget(m_optionsButton);

    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("PaneCloseButton"));
    close->setFixedSize(side, side);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    connect(close, &QToolButton::clicked, this, &QDockWidget::close);
    layout->addWidget(close);
    setTitleBarWidget(caption);
}

bool OxPaneDock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pane && event->type() == QEvent::LayoutRequest)
        followPaneMinimum();
    return QDockWidget::eventFilter(watched, event);
}

void OxPaneDock::followPaneMinimum()
{
    const int needed = m_pane->minimumSizeHint().width();
    widget()->setMinimumWidth(needed > 0 && needed <= kMaxFollowedWidth ? needed : 0);
}

void OxPaneDock::fillOptionsMenu()
{
    QMenu* menu = m_optionsButton->menu();
    menu->clear();
    m_pane->rebuildOptionsMenu()->buildMenu(menu);
}
