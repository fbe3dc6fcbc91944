/*
 * Checks the list view of float properties: which properties get a row, and how the width of the
 * name column is kept equal between header, rows and separate lists. That width is one static
 * value of the list class, so it outlives a list and a test, and the fixture sets it before each
 * test. A resize of one header writes the shared value and the labels of its own rows; another
 * list takes it over when shown.
 */
#include "oxezpropertylistwgt.h"

#include "oxezpropertiesslider.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PropertyList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The width is static, so without this a test would start with whatever the previous one
        // left, such as 5000.
        OxEzPropertyListWgt::setSharedLabelWidth(100);
        const QStringList labels{QStringLiteral("Nose"), QStringLiteral("A much longer morph label"), QStringLiteral("Ear")};
        for (const QString& label : labels) {
            auto property = std::make_unique<OxFloatProperty>(label);
            property->setLabel(label);
            properties.push_back(std::move(property));
        }
    }
    QVector<OxProperty*> all() const
    {
        QVector<OxProperty*> list;
        for (const auto& property : properties)
            list.append(property.get());
        return list;
    }
    // The lists in the tests are locals that point into this vector, so they are gone before the
    // fixture destroys the properties.
    std::vector<std::unique_ptr<OxFloatProperty>> properties;
};

TEST_F(PropertyList, OneRowPerFloatPropertyWithTheSharedWidth)
{
    OxIntProperty other(QStringLiteral("Count"));
    OxEzPropertyListWgt list(nullptr, nullptr);
    QVector<OxProperty*> given = all();
    // Put between the floats so that positions shift: properties[1] is given[2], yet it must get
    // row 1.
    given.insert(1, &other);
    list.addProperties(given);
    ASSERT_EQ(list.getSliders().size(), 3);
    EXPECT_EQ(list.getSliders()[1]->getProperty(), properties[1].get());
    EXPECT_EQ(list.getHeader()->sectionSize(0), 100);
    for (OxEzPropertiesSlider* slider : list.getSliders())
        EXPECT_EQ(slider->getLabel()->width(), 100);
    EXPECT_EQ(list.getHeader()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_EQ(list.getHeader()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
}

TEST_F(PropertyList, OnlyOtherPropertiesStillSynchroniseTheHeader)
{
    // Differs from the fixture's 100, so the header can have it only by taking the shared width.
    OxEzPropertyListWgt::setSharedLabelWidth(77);
    OxIntProperty other(QStringLiteral("Count"));
    OxEzPropertyListWgt list(nullptr, nullptr);
    list.addProperties({&other});
    EXPECT_TRUE(list.getSliders().isEmpty());
    EXPECT_EQ(list.getHeader()->sectionSize(0), 77);
}

TEST_F(PropertyList, ResizingTheNameColumnStopsAtTheLimitAndReachesOtherLists)
{
    OxEzPropertyListWgt first(nullptr, nullptr);
    OxEzPropertyListWgt second(nullptr, nullptr);
    first.addProperties(all());
    second.addProperties(all());
    first.resize(300, 200);
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    QHeaderView* header = first.getHeader();
    header->resizeSection(0, 150);
    EXPECT_EQ(OxEzPropertyListWgt::getSharedLabelWidth(), 150);
    EXPECT_EQ(first.getSliders()[0]->getLabel()->width(), 150);
    // The largest width that still leaves the value column its minimum. The header must be shown
    // for its width to be real, hence the exposed window above.
    const int limit = header->width() - header->minimumSectionSize();
    header->resizeSection(0, 2000);
    EXPECT_EQ(header->sectionSize(0), limit);
    EXPECT_EQ(OxEzPropertyListWgt::getSharedLabelWidth(), limit);
    EXPECT_EQ(first.getSliders()[2]->getLabel()->width(), limit);

    // The other list takes the width when it is shown; hidden, no limit applies.
    EXPECT_EQ(second.getSliders()[0]->getLabel()->width(), 100);
    second.resize(400, 200);
    second.show();
    EXPECT_EQ(second.getSliders()[0]->getLabel()->width(), limit);
    second.hide();
    // Hiding lifts the limit, so even this width is stored as it comes.
    second.getHeader()->resizeSection(0, 5000);
    EXPECT_EQ(OxEzPropertyListWgt::getSharedLabelWidth(), 5000);
}

TEST_F(PropertyList, DoubleClickingTheFirstHandleFitsTheLongestLabel)
{
    OxEzPropertyListWgt list(nullptr, nullptr);
    list.addProperties(all());
    // Handle 1 ends the value column and must leave the width alone; handle 0 ends the name
    // column.
    list.headerHandleDoubleClicked(1);
    EXPECT_EQ(OxEzPropertyListWgt::getSharedLabelWidth(), 100);
    list.headerHandleDoubleClicked(0);
    const int longest = list.getSliders()[1]->labelTextWidth();
    EXPECT_EQ(OxEzPropertyListWgt::getSharedLabelWidth(), longest);
    EXPECT_EQ(list.getSliders()[0]->getLabel()->width(), longest);

    OxEzPropertyListWgt empty(nullptr, nullptr);
    // Without rows there is no label to measure, and the shared width must stay instead of
    // dropping to zero.
    empty.autoResizeLabels();
    EXPECT_EQ(OxEzPropertyListWgt::getSharedLabelWidth(), longest);
}

TEST_F(PropertyList, ClearRemovesTheRows)
{
    OxEzPropertyListWgt list(nullptr, nullptr);
    list.addProperties(all());
    // Becomes null when the slider is destroyed, which shows that clear deletes the rows and does
    // not merely forget them. The deletion may wait for the event loop, so it is delivered before
    // the check.
    QPointer<OxEzPropertiesSlider> first = list.getSliders()[0];
    list.clear();
    EXPECT_TRUE(list.getSliders().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}

} // namespace
