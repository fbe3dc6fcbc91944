/*
 * Shows one set of properties in two stacked views under a shared header. Setting the properties
 * works out the page count and goes to the first page, which sets the header texts and refills
 * both views. The view mode belongs to the pane body and is read back from it by property name.
 */
#include "oxezpropertiespage.h"

#include "oxezicongridwgt.h"
#include "oxezpageheaderwgt.h"
#include "oxezpropertylistwgt.h"
#include "oxscene.h"

#include <QStackedLayout>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QVBoxLayout>

OxEzPropertiesPage::OxEzPropertiesPage(QWidget* wgt) : QFrame(wgt), m_wgt(wgt)
{
    setObjectName(QStringLiteral("ShapePropertiesPage"));
    m_header = new OxEzPageHeaderWgt(this);
    m_grid = new OxEzIconGridWgt(this, this);
    m_list = new OxEzPropertyListWgt(this, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_header, 0);
    m_stack = new QStackedLayout;
    m_stack->addWidget(m_grid);
    m_stack->addWidget(m_list);
    layout->addLayout(m_stack, 0);
    // A view button of any page switches every page of the pane.
    if (wgt)
        connect(m_header, SIGNAL(modeButtonClicked(int)), wgt, SLOT(setMode(int)));
    setMode(getMode());
}

// Without a pane body, or if the property is missing, the result is 0, the image grid.
int OxEzPropertiesPage::getMode() const
{
    return m_wgt ? m_wgt->property("mode").toInt() : 0;
}

void OxEzPropertiesPage::setProperties(QVector<OxProperty*> properties)
{
    m_properties = properties;
    // Rounds up to pages of eight: 8 properties give 1 page and 9 give 2. An empty set gives 1,
    // since -1 / 8 is 0.
    m_header->setNumPages((properties.size() - 1) / 8 + 1);
    m_header->setCurrentPage(1);
    gotoProperties(1);
}

void OxEzPropertiesPage::setMode(int mode)
{
    m_header->setMode(mode);
    // The mode is used as the stack index, so the grid must be added before the list.
    m_stack->setCurrentIndex(mode);
}

QString OxEzPropertiesPage::emptyPageHint() const
{
    if (oxScene && oxScene->getPrimarySelection())
        return tr("Navigate above.");
    if (oxScene && oxScene->getNumNodes() > 0)
        return tr("Select something.");
    return tr("Add some content.");
}

void OxEzPropertiesPage::gotoProperties(int index)
{
    // Zero-based start of the page: index 2 gives 8, and with 12 properties the header reads 9-12
    // of 12.
    m_firstIndex = index * 8 - 8;
    const int n = m_properties.size();
    if (n > 0) {
        m_header->setPagingText(tr("%0-%1 of %2").arg(m_firstIndex + 1).arg(qMin(m_firstIndex + 8, n)).arg(n));
        m_header->setTotalText(tr("%1 sliders in this tab").arg(n));
        m_header->showPager(true);
    } else {
        const QString hint = emptyPageHint();
        m_header->setPagingText(hint);
        m_header->setTotalText(hint);
        m_header->showPager(false);
    }
    m_grid->clear();
    m_list->clear();
    m_grid->addProperties(m_properties);
    m_list->addProperties(m_properties);
    // A hidden page skips the thumbnails; its owner schedules them when the page is brought up.
    if (!isHidden())
        m_grid->scheduleMakeImages();
}

void OxEzPropertiesPage::updateIconImages()
{
    m_grid->scheduleMakeImages();
}

void OxEzPropertiesPage::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.rect = rect();
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}
