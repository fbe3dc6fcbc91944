// The scrolling list of property widgets: one widget per property, made by
// the property's widget class, in the order added; clear() deletes them.
#include "oxpropertylistview.h"

#include "oxboolproperty.h"
#include "oxfloatproperty.h"
#include "oxpropertywgt.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

TEST(PropertyListView, MakesOneWidgetPerPropertyAndClearsThem)
{
    OxPropertyListView view(nullptr, QStringLiteral("List"));
    OxFloatProperty scale(QStringLiteral("Scale"));
    OxBoolProperty visible(QStringLiteral("Visible"));
    EXPECT_FALSE(view.addProperty(nullptr));
    ASSERT_TRUE(view.addProperty(&scale));
    ASSERT_TRUE(view.addProperty(&visible));
    const QList<OxPropertyWgt*> widgets = view.getPropertyWidgets();
    ASSERT_EQ(widgets.size(), 2);
    EXPECT_EQ(widgets.at(0)->getFirstProperty(), &scale);
    EXPECT_EQ(widgets.at(1)->getFirstProperty(), &visible);
    EXPECT_TRUE(view.widget()->isAncestorOf(widgets.at(0)));

    QPointer<OxPropertyWgt> first = widgets.at(0);
    view.clear();
    EXPECT_TRUE(view.getPropertyWidgets().isEmpty());
    EXPECT_TRUE(first.isNull());
}

} // namespace
