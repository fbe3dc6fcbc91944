/*
 * Tests a tab bar that can have no tab selected while Qt's own current index stays where it was.
 * The fixture shows a bar of three tabs and records currentChanged in a spy. Reading the spy
 * through announced() also empties it, so a test sees just the signals sent since its previous
 * look. Mouse presses go straight to the bar as synthetic events.
 */
#include "oxeztabbar.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class EzTabBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* text : {"One", "Two", "Three"})
            bar.addTab(QString::fromLatin1(text));
        bar.resize(bar.sizeHint().width() + 100, bar.sizeHint().height());
        bar.show();
        // Qt makes the first tab of an empty bar current and emits currentChanged for it; left in
        // the spy, that signal would turn up in a test's first announced().
        spy.clear();
    }
    // The indices announced through currentChanged since the last call.
    QList<int> announced()
    {
        QList<int> indices;
        for (const QList<QVariant>& arguments : qAsConst(spy))
            indices << arguments.at(0).toInt();
        spy.clear();
        return indices;
    }
    void press(Qt::MouseButton button, const QPoint& position)
    {
        QMouseEvent event(QEvent::MouseButtonPress, position, bar.mapToGlobal(position), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(&bar, &event);
    }

    OxEzTabBar bar;
    // Has to stay below bar: members are built in order of declaration, and the spy connects to
    // bar as it is built.
    QSignalSpy spy{&bar, &QTabBar::currentChanged};
};

TEST_F(EzTabBarTest, ReportsQTabBarsClassName)
{
    EXPECT_STREQ(bar.metaObject()->className(), "QTabBar");
}

TEST_F(EzTabBarTest, DeselectingKeepsQtsIndexAndReselectingAnnouncesIt)
{
    bar.selectTab(1);
    EXPECT_EQ(announced(), QList<int>({1}));
    EXPECT_EQ(bar.selectedTab(), 1);

    bar.selectTab(-1);
    EXPECT_EQ(announced(), QList<int>({-1}));
    EXPECT_EQ(bar.selectedTab(), -1);
    EXPECT_EQ(bar.currentIndex(), 1);
    bar.selectTab(-1);
    EXPECT_TRUE(announced().isEmpty());

    // Selecting the current tab again is announced although Qt's index stays.
    bar.selectTab(1);
    EXPECT_EQ(announced(), QList<int>({1}));
    EXPECT_EQ(bar.selectedTab(), 1);
    bar.selectTab(1);
    EXPECT_TRUE(announced().isEmpty());
}

TEST_F(EzTabBarTest, WithoutASelectionOnlyALeftPressOnATabSelects)
{
    bar.selectTab(-1);
    announced();
    const QPoint onThird = bar.tabRect(2).center();

    press(Qt::RightButton, onThird);
    EXPECT_TRUE(announced().isEmpty());
    press(Qt::LeftButton, QPoint(bar.width() + 5, 2));
    EXPECT_TRUE(announced().isEmpty());

    press(Qt::LeftButton, onThird);
    EXPECT_EQ(announced(), QList<int>({2}));
    EXPECT_EQ(bar.currentIndex(), 2);
}

} // namespace
