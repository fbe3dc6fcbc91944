/*
 * Tests how U3DTList grows, how it reacts to bad ranges and what it returns for an index outside
 * it. The list reports misuse through Qt warnings, so a WarningCatcher diverts the message handler
 * into g_warnings for as long as it lives, and the tests compare that list with the texts they
 * expect. The catcher has to exist before the call whose warnings are wanted.
 */
#include "u3dtlist.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

QStringList g_warnings;

void collectWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

// Collects the warnings of one test step.
struct WarningCatcher {
    WarningCatcher()
    {
        // g_warnings outlives the catcher, so it is emptied here or a case would see the warnings
        // of the one before.
        g_warnings.clear();
        m_previous = qInstallMessageHandler(collectWarning);
    }
    ~WarningCatcher() { qInstallMessageHandler(m_previous); }
    QtMessageHandler m_previous;
};

std::vector<int> contents(const U3DTList<int>& list)
{
    return std::vector<int>(list.begin(), list.end());
}

TEST(U3DTList, GrowsByTheStepOrByWhatIsAdded)
{
    // (items appended at once, capacity afterwards)
    const std::pair<int, int> steps[] = {{1, 8}, {7, 8}, {1, 16}, {3, 16}, {20, 36}, {4, 36}, {1, 44}};
    // The counts run 1, 8, 9, 12, 32, 36, 37. The ninth item adds a step of 8 (8 to 16); 20 items
    // on top of 12 do not fit in 16 and need more than a step, so 20 is added, giving 36.
    U3DTList<int> list;
    int count = 0;
    for (const auto& [added, capacity] : steps) {
        list.append(count, added);
        count += added;
        EXPECT_EQ(list.count(), count);
        EXPECT_EQ(list.capacity(), capacity) << "after " << count << " items";
    }
}

TEST(U3DTList, RangeErrorsWarnAndKeepWhatIsInRange)
{
    struct Case {
        const char* name;
        std::function<void(U3DTList<int>&)> step;
        std::vector<int> left;
        QString warning;
    };
    const Case cases[] = {
        {"remove from a bad start",
         [](U3DTList<int>& l) { l.removeByIndex(5, 1); },
         {10, 11, 12, 13},
         "Invalid starting index specified in U3DTList::removeByIndex()"},
        {"remove from a negative start",
         [](U3DTList<int>& l) { l.removeByIndex(-1, 1); },
         {10, 11, 12, 13},
         "Invalid starting index specified in U3DTList::removeByIndex()"},
        {"remove too many",
         [](U3DTList<int>& l) { l.removeByIndex(2, 9); },
         {10, 11},
         "Too many items specified for removal in U3DTList::removeByIndex()"},
        {"add none",
         [](U3DTList<int>& l) { l.append(1, 0); },
         {10, 11, 12, 13},
         "Less than one item specified for adding in U3DTList::append()"},
        {"read past the end",
         [](U3DTList<int>& l) { l[4] = 99; },
         {10, 11, 12, 13},
         "Index out of range in U3DTList::operator[]"},
        {"remove in range", [](U3DTList<int>& l) { l.removeByIndex(1, 2); }, {10, 13}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        U3DTList<int> list;
        for (int v : {10, 11, 12, 13})
            list.append(v);
        WarningCatcher catcher;
        c.step(list);
        EXPECT_EQ(contents(list), c.left);
        // An empty warning has to become an empty list, since a list holding one empty string
        // would not equal it.
        EXPECT_EQ(g_warnings, c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
    }
}

TEST(U3DTList, OutOfRangeGivesAFreshDummyEvenWhenEmpty)
{
    WarningCatcher catcher;
    U3DTList<int> empty;
    empty[0] = 5;
    // The 5 written before went to the dummy; reading 0 shows that the dummy is reset between
    // accesses.
    EXPECT_EQ(empty[0], 0);
    EXPECT_TRUE(empty.isEmpty());

    U3DTList<int> list;
    list.append(42);
    EXPECT_EQ(list[-1], 0);
    EXPECT_EQ(list[0], 42);
    // Two from the empty list and one from index -1; the valid list[0] adds none.
    EXPECT_EQ(g_warnings.size(), 3);
}

} // namespace
