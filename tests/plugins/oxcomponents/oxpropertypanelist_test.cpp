/*
 * Fills property lists straight from the property groups of hand-made elements, with no scene or
 * selection, and checks how rows are merged, selected and limited in number. Each test adds label
 * properties to elements, passes their groups to addPropertyGroups() and calls finishUpdate()
 * before it reads the active widgets. The list shows properties that stay with their elements, so
 * the elements are declared first and outlive it.
 */
#include "oxpropertypanelist.h"

#include "oxapp.h"
#include "oxcomponentstest.h"
#include "oxelement.h"
#include "oxlabelproperty.h"
#include "oxlabelpropertywgt.h"
#include "oxpropertygrouptree.h"
#include "oxpropertywgt.h"
#include "oxpropertywgtpool.h"
#include "oxtesthelpers.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// The path names the group and the label decides which properties share a row, so both are set
// before the property joins the element.
OxLabelProperty* addLabel(OxElement& element, const QString& name, const QString& label, const QString& path)
{
    auto* property = new OxLabelProperty(name);
    property->setLabel(label);
    property->setPath(path);
    element.addProperty(property);
    return property;
}

class PropertyPaneListTest : public oxtest::ComponentsTest {};

TEST_F(PropertyPaneListTest, LabelPropertiesShareOneWidgetPerLabelAndGroup)
{
    OxElement first(QStringLiteral("first"));
    OxElement second(QStringLiteral("second"));
    OxLabelProperty* a = addLabel(first, QStringLiteral("a"), QStringLiteral("Note"), QStringLiteral("Info"));
    OxLabelProperty* b = addLabel(second, QStringLiteral("b"), QStringLiteral("Note"), QStringLiteral("Info"));
    EXPECT_EQ(a->getWidgetClass(), QStringLiteral("OxLabelPropertyWgt"));
    // Declared after both elements and so destroyed before them, while the properties it shows
    // still exist.
    OxPropertyPaneList list(nullptr, QStringLiteral("PropertiesList"));
    list.setFavoritesMode(false);
    list.resetList();
    list.addPropertyGroups(first.getPropertyGroups(), false);
    list.addPropertyGroups(second.getPropertyGroups(), false);
    list.finishUpdate();
    const QList<OxPropertyWgt*> widgets = list.getActiveWidgets();
    ASSERT_EQ(widgets.size(), 1);
    EXPECT_NE(qobject_cast<OxLabelPropertyWgt*>(widgets[0]), nullptr);
    EXPECT_FALSE(widgets[0]->hasValueControl());
    // Both properties are in the one widget, in the order in which their groups were added.
    EXPECT_EQ(widgets[0]->getProperties(), (QList<OxProperty*>{a, b}));
    EXPECT_NE(list.findGroup(QStringLiteral("Info"), false), nullptr);
}

TEST_F(PropertyPaneListTest, SelectionByClicksControlAndShift)
{
    OxElement element(QStringLiteral("element"));
    for (int i = 0; i < 4; ++i)
        addLabel(element, QStringLiteral("p%1").arg(i), QStringLiteral("Row %1").arg(i), QStringLiteral("Rows"));
    OxPropertyPaneList list(nullptr, QStringLiteral("PropertiesList"));
    list.setFavoritesMode(false);
    list.addPropertyGroups(element.getPropertyGroups(), false);
    list.finishUpdate();
    const QList<OxPropertyWgt*> rows = list.getActiveWidgets();
    ASSERT_EQ(rows.size(), 4);
    // Reads the selection as row numbers, so that the expected values below can be written as
    // plain lists.
    auto selected = [&] {
        QList<int> indices;
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i]->isSelected())
                indices << i;
        return indices;
    };
    // Shift without an anchor: from the row to the end.
    oxtest::pressOn(rows[2], Qt::ShiftModifier);
    EXPECT_EQ(selected(), (QList<int>{2, 3}));
    // A plain press replaces the selection {2, 3} with the pressed row alone.
    oxtest::pressOn(rows[0]);
    EXPECT_EQ(selected(), QList<int>{0});
    // Control adds row 2 and keeps row 0; it also makes row 2 the anchor for the next Shift press.
    oxtest::pressOn(rows[2], Qt::ControlModifier);
    EXPECT_EQ(selected(), (QList<int>{0, 2}));
    // The range runs from the anchor 2 to 3 and is added to the selection. Row 1 stays out, so the
    // range did not start at row 0.
    oxtest::pressOn(rows[3], Qt::ShiftModifier);
    EXPECT_EQ(selected(), (QList<int>{0, 2, 3}));
    EXPECT_EQ(list.getNumSelected(), 3);
    // A right press on a selected row keeps the selection and marks the context click.
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(rows[3], &right);
    EXPECT_EQ(selected(), (QList<int>{0, 2, 3}));
    EXPECT_TRUE(list.wasContextClicked());
    list.clearSelection();
    EXPECT_TRUE(selected().isEmpty());
}

// Asks for one row more than the pool allows, twice, and expects a full list both times but a
// single log message.
TEST_F(PropertyPaneListTest, PoolRefusesThe770thWidgetAndLogsOnce)
{
    // The pool remembers that it has reported the limit; without the reset, an earlier test that
    // reached it would keep the message from being logged here.
    OxPropertyWgtPool::resetLimitReport();
    OxElement element(QStringLiteral("many"));
    // Each label differs, so no two properties share a row and the last one needs a widget beyond
    // the limit.
    for (int i = 0; i < OxPropertyWgtPool::kMaxWidgets + 1; ++i)
        addLabel(element, QStringLiteral("p%1").arg(i), QStringLiteral("Row %1").arg(i), QStringLiteral("Rows"));
    const QString message = QStringLiteral("Parameters list maximum size has been exceeded!");
    // The log may already hold this message, so only the increase is compared.
    const int before = oxtest::readLog().count(message);
    // The list is destroyed at the end of each pass. The second pass can fill up again only if its
    // widgets became available, and must not log a second time.
    for (int pass = 0; pass < 2; ++pass) {
        OxPropertyPaneList list(nullptr, QStringLiteral("PropertiesList"));
        list.setFavoritesMode(false);
        list.resetList();
        list.addPropertyGroups(element.getPropertyGroups(), false);
        list.finishUpdate();
        EXPECT_EQ(list.getActiveWidgets().size(), OxPropertyWgtPool::kMaxWidgets);
    }
    EXPECT_EQ(oxtest::readLog().count(message), before + 1);
}

} // namespace
