/*
 * Lays out the header row and keeps its parts in step with the view mode, 0 for images and 1 for
 * the list. The spin box holds the current page: the arrow buttons step it, setCurrentPage() sets
 * it, and its change signal calls gotoProperties(). A click on a view button goes through
 * setModeFromClick(), which updates the header and then tells listeners.
 */
#include "oxezpageheaderwgt.h"

#include "oxapp.h"
#include "oxezpropertiespage.h"
#include "oxhelpmgr.h"
#include "oxstyle.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace oxezpageheader {

// Custom standard pixmaps of the header's buttons, as offsets from SP_CustomBase.
enum HeaderIcon { PreviousIcon = 0x30, NextIcon = 0x31, RefreshIcon = 0x7C, ListViewIcon = 0x7D, ImageViewIcon = 0x7E };

QIcon headerIcon(int offset)
{
    return OxStyle::icon(QStyle::SP_CustomBase + offset);
}

} // namespace oxezpageheader

QPushButton* OxEzPageHeaderWgt::makeButton()
{
    auto* button = new QPushButton(this);
    button->setFixedSize(20, 20);
    return button;
}

OxEzPageHeaderWgt::OxEzPageHeaderWgt(OxEzPropertiesPage* page) : QWidget(page), m_page(page)
{
    const int m0 = style()->pixelMetric(QStyle::PM_CustomBase, nullptr, this);
    setObjectName(QStringLiteral("ShapePageHeaderWgt"));

    m_pager = new QWidget(this);
    auto* pagerLayout = new QHBoxLayout(m_pager);
    pagerLayout->setContentsMargins(0, 0, 0, 0);
    pagerLayout->setSpacing(0);
    m_prevButton = makeButton();
    // Moved into the pager so that hiding the pager hides the button too.
    m_prevButton->setParent(m_pager);
    m_pageSpin = new QSpinBox(m_pager);
    m_pageSpin->setRange(1, 1);
    m_nextButton = makeButton();
    m_nextButton->setParent(m_pager);
    pagerLayout->addWidget(m_prevButton, 0);
    pagerLayout->addWidget(m_pageSpin, 0);
    pagerLayout->addWidget(m_nextButton, 0);
    // Fires whether the value is typed, stepped or set from code, but not when it stays the same.
    connect(m_pageSpin, QOverload<int>::of(&QSpinBox::valueChanged), page, &OxEzPropertiesPage::gotoProperties);
    connect(m_prevButton, &QPushButton::clicked, m_pageSpin, &QSpinBox::stepDown);
    connect(m_nextButton, &QPushButton::clicked, m_pageSpin, &QSpinBox::stepUp);

    m_pagingText = new QLabel(this);
    m_totalText = new QLabel(this);
    m_refreshButton = makeButton();
    connect(m_refreshButton, &QPushButton::clicked, page, &OxEzPropertiesPage::updateIconImages);

    m_imageViewButton = makeButton();
    m_listViewButton = makeButton();
    m_imageViewButton->setCheckable(true);
    m_listViewButton->setCheckable(true);
    m_imageViewButton->setChecked(true);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    // The ids are the mode numbers that setMode() and modeButtonClicked() use.
    group->addButton(m_imageViewButton, 0);
    group->addButton(m_listViewButton, 1);
    // idClicked comes from clicks only, so setChecked() in setMode() does not lead back here.
    connect(group, &QButtonGroup::idClicked, this, &OxEzPageHeaderWgt::setModeFromClick);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pager, 0);
    layout->addSpacing(m0);
    layout->addWidget(m_pagingText, 0);
    layout->addWidget(m_totalText, 0);
    layout->addStretch(1);
    layout->addWidget(m_refreshButton, 0);
    layout->addSpacing(2 * m0);
    layout->addWidget(m_imageViewButton, 0);
    layout->addWidget(m_listViewButton, 0);

    updateIcons();
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr) {
        help->setOnlineHelp(m_refreshButton, tr("Refresh"), tr("Refresh"), QString(), QString());
        help->setOnlineHelp(m_imageViewButton, tr("Image View"), tr("Image View"), QString(), QString());
        help->setOnlineHelp(m_listViewButton, tr("List View"), tr("List View"), QString(), QString());
    }
}

void OxEzPageHeaderWgt::updateIcons()
{
    using namespace oxezpageheader;
    m_prevButton->setIcon(headerIcon(PreviousIcon));
    m_nextButton->setIcon(headerIcon(NextIcon));
    m_refreshButton->setIcon(headerIcon(RefreshIcon));
    m_listViewButton->setIcon(headerIcon(ListViewIcon));
    m_imageViewButton->setIcon(headerIcon(ImageViewIcon));
}

void OxEzPageHeaderWgt::setNumPages(int numPages)
{
    // Lowering the limit below the current page moves the value too: on page 5, a limit of 3 goes
    // to page 3 and calls gotoProperties().
    m_pageSpin->setMaximum(numPages);
}

void OxEzPageHeaderWgt::setCurrentPage(int page)
{
    // Values outside the range are clamped, so the page count has to be set first.
    m_pageSpin->setValue(page);
}

void OxEzPageHeaderWgt::setPagingText(QString text)
{
    m_pagingText->setText(text);
}

void OxEzPageHeaderWgt::setTotalText(QString text)
{
    m_totalText->setText(text);
}

void OxEzPageHeaderWgt::setMode(int mode)
{
    // The property count is read only now, so the pager follows a later change only when the mode
    // is set again or showPager() is called.
    showPager(mode == 0 && m_page && m_page->getNumProperties() > 0);
    m_pagingText->setVisible(mode == 0);
    m_totalText->setVisible(mode == 1);
    // In an exclusive group the checked button cannot be unchecked directly; for mode 1 it is the
    // next line that clears this one.
    m_imageViewButton->setChecked(mode == 0);
    m_listViewButton->setChecked(mode == 1);
}

void OxEzPageHeaderWgt::showPager(bool onOff)
{
    m_pager->setVisible(onOff);
}

void OxEzPageHeaderWgt::setModeFromClick(int mode)
{
    // Done before the signal so that listeners find the header already in the new mode.
    setMode(mode);
    emit modeButtonClicked(mode);
}

void OxEzPageHeaderWgt::changeEvent(QEvent* event)
{
    // The pixmaps come from the style, so a new style needs them fetched again.
    if (event->type() == QEvent::StyleChange)
        updateIcons();
    QWidget::changeEvent(event);
}
