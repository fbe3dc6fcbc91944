/*
 * Lays out a header over a scrolling column of sliders and keeps the rows' label width equal to
 * the header's name section. The width is static, so it outlives a single list. A drag of the
 * header arrives in listHeadersResized(), which sets the rows and stores the width.
 * syncHeaderAndLabelSize() works the other way, from the stored width to header and rows, after a
 * fill, after a fit and on each show.
 */
#include "oxezpropertylistwgt.h"

#include "oxezpropertiesslider.h"
#include "oxfloatproperty.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>
#include <QVBoxLayout>

// In pixels; holds until a drag, a fit or setSharedLabelWidth() replaces it.
int OxEzPropertyListWgt::s_sharedLabelWidth = 100;

OxEzPropertyListWgt::OxEzPropertyListWgt(QWidget* parent, QWidget* owner) : QWidget(parent), m_owner(owner)
{
    setObjectName(QStringLiteral("ShapePropertyListWgt"));
    const int m0 = style()->pixelMetric(QStyle::PM_CustomBase, nullptr, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_header = new QHeaderView(Qt::Horizontal, this);
    m_header->setFixedHeight(style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 10), nullptr, this));
    auto* columns = new QStandardItemModel(0, 2, this);
    columns->setHeaderData(0, Qt::Horizontal, tr("Name"), Qt::EditRole);
    columns->setHeaderData(1, Qt::Horizontal, tr("Value"), Qt::EditRole);
    m_header->setModel(columns);
    m_header->setSectionResizeMode(QHeaderView::Interactive);
    // Must follow the call without an index, which sets both sections. The value column then takes
    // whatever the name column leaves.
    m_header->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(m_header, 0);
    connect(m_header, &QHeaderView::sectionResized, this, &OxEzPropertyListWgt::listHeadersResized);
    connect(m_header, &QHeaderView::sectionHandleDoubleClicked, this, &OxEzPropertyListWgt::headerHandleDoubleClicked);

    // Created without a parent, because setWidget() below gives it to the scroll area, which then
    // owns it.
    m_container = new QWidget;
    auto* containerLayout = new QVBoxLayout(m_container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    containerLayout->setSpacing(0);
    m_sliderLayout = new QVBoxLayout;
    m_sliderLayout->setContentsMargins(m0, m0, m0, m0);
    m_sliderLayout->setSpacing(m0);
    containerLayout->addLayout(m_sliderLayout);
    // Keeps a short column of sliders at the top instead of spreading it over the height.
    containerLayout->addStretch(100);

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_container);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll, 100);
}

void OxEzPropertyListWgt::clear()
{
    // deleteLater() lets a slider whose own signal led here return before it is deleted.
    for (int i = m_sliders.size() - 1; i >= 0; --i)
        m_sliders[i]->deleteLater();
    m_sliders.clear();
}

void OxEzPropertyListWgt::addProperties(QVector<OxProperty*> properties)
{
    for (OxProperty* property : qAsConst(properties)) {
        auto* floatProperty = qobject_cast<OxFloatProperty*>(property);
        if (!floatProperty)
            continue;
        auto* slider = new OxEzPropertiesSlider(floatProperty, m_container, m_owner);
        m_sliderLayout->addWidget(slider);
        m_sliders.append(slider);
        slider->show();
    }
    syncHeaderAndLabelSize();
}

void OxEzPropertyListWgt::listHeadersResized(int logicalIndex, int, int newSize)
{
    if (logicalIndex != 0)
        return;
    // A hidden header may not have its final width yet, so the limit counts only once it is
    // visible.
    if (m_header->isVisible()) {
        // Leaves the value column its minimum width: with a header 300 wide and a minimum of 30, a
        // drag to 290 is cut to 270.
        const int limit = m_header->width() - m_header->minimumSectionSize();
        if (newSize > limit) {
            // Unless signals are blocked this re-enters the slot with the limit as the new size,
            // which passes the test above and ends there.
            m_header->resizeSection(0, limit);
            resizeListLabels(limit);
            s_sharedLabelWidth = limit;
            return;
        }
    }
    resizeListLabels(newSize);
    s_sharedLabelWidth = newSize;
}

void OxEzPropertyListWgt::resizeListLabels(int width)
{
    for (OxEzPropertiesSlider* slider : qAsConst(m_sliders))
        slider->setLabelFixedWidth(width);
}

void OxEzPropertyListWgt::syncHeaderAndLabelSize()
{
    // With the header silent, the explicit call below is the only one, and it also runs when the
    // section already has this width.
    const QSignalBlocker blocker(m_header);
    const int width = s_sharedLabelWidth;
    m_header->resizeSection(0, width);
    listHeadersResized(0, width, width);
}

void OxEzPropertyListWgt::headerHandleDoubleClicked(int logicalIndex)
{
    if (logicalIndex == 0)
        autoResizeLabels();
}

void OxEzPropertyListWgt::autoResizeLabels()
{
    // Widths of 40, 95 and 70 give 95. Without sliders it stays 0 and the shared width is kept.
    int longest = 0;
    for (const OxEzPropertiesSlider* slider : qAsConst(m_sliders))
        longest = qMax(longest, slider->labelTextWidth());
    if (longest < 1)
        return;
    s_sharedLabelWidth = longest;
    syncHeaderAndLabelSize();
}

void OxEzPropertyListWgt::showEvent(QShowEvent* event)
{
    syncHeaderAndLabelSize();
    QWidget::showEvent(event);
}
