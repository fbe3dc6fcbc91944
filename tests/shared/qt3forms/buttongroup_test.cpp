/*
 * Checks, once for each orientation, how a button group hands out ids, lays out its buttons and
 * keeps the checked id in step with them.
 */
#include "oxq3buttongroup.h"

#include <QBoxLayout>
#include <QRadioButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(Q3ButtonGroup, ButtonsAreKnownByTheirIds)
{
    for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        OxQ3ButtonGroup group(QStringLiteral("Data"), orientation);
        auto* all = new QRadioButton(QStringLiteral("All Lights"));
        auto* selected = new QRadioButton(QStringLiteral("Selected Light(s)"));
        auto* named = new QRadioButton(QStringLiteral("Named"));
        EXPECT_EQ(group.addButton(all), 0);
        EXPECT_EQ(group.addButton(selected), 1);
        EXPECT_EQ(group.addButton(named, 5), 5);
        // Numbering goes on from the explicit 5, so this button gets 6 and not 3, the count of
        // buttons so far.
        EXPECT_EQ(group.addButton(new QRadioButton(QStringLiteral("Next"))), 6);
        EXPECT_EQ(group.button(1), selected);
        EXPECT_EQ(static_cast<QBoxLayout*>(group.layout())->direction(),
                  orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        EXPECT_EQ(all->parentWidget(), &group);

        EXPECT_EQ(group.checkedId(), -1) << "nothing chosen yet";
        group.setCheckedId(1);
        EXPECT_TRUE(selected->isChecked());
        EXPECT_EQ(group.checkedId(), 1);
        group.setCheckedId(3);
        EXPECT_EQ(group.checkedId(), 1) << "an id without a button changes nothing";

        // Made after the setCheckedId() calls, so the one signal counted below can come from the
        // click alone. The 5 it carries is the button's id, not its position, which is 2.
        QSignalSpy clicked(&group, &OxQ3ButtonGroup::idClicked);
        named->click();
        ASSERT_EQ(clicked.size(), 1);
        EXPECT_EQ(clicked.at(0).at(0).toInt(), 5);
        EXPECT_EQ(group.checkedId(), 5);
        EXPECT_FALSE(selected->isChecked());
    }
}

} // namespace
