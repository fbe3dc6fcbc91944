/*
 * Checks the lifetime rules of intrusive reference counting, first with ref() and unref() called
 * by hand, then through OxTSharedPointer. CountedProbe adds one to a counter owned by the test
 * when it is destroyed, so deletion can be checked without touching the freed object.
 */
#include "oxrefcounteditem.h"
#include "oxtsharedpointer.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

class CountedProbe : public OxRefCountedItem {
public:
    // The counter is held by reference and must outlive the probe.
    explicit CountedProbe(std::atomic<int>& deletions) : m_deletions(deletions) {}
    ~CountedProbe() override { ++m_deletions; }

private:
    std::atomic<int>& m_deletions;
};

} // namespace

TEST(OxRefCountedItem, DeletedWhenLastReferenceGoes)
{
    std::atomic<int> deletions{0};
    auto* item = new CountedProbe(deletions);
    item->ref();
    item->ref();
    item->unref();
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(item->getRefCount(), 1);
    item->unref();
    EXPECT_EQ(deletions, 1);
}

TEST(OxRefCountedItem, UnrefWithoutRefIsIgnored)
{
    std::atomic<int> deletions{0};
    auto* item = new CountedProbe(deletions);
    // A new object starts at a count of 0, and unref() there neither deletes it nor goes negative.
    // The ref() and unref() pair that follows therefore still deletes it exactly once.
    item->unref();
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(item->getRefCount(), 0);
    item->ref();
    item->unref();
    EXPECT_EQ(deletions, 1);
}

TEST(OxRefCountedItem, CountsStayExactAcrossThreads)
{
    std::atomic<int> deletions{0};
    auto* item = new CountedProbe(deletions);
    // Without this reference the count could drop to 0 inside a thread's loop and delete the
    // object while the other threads still use it.
    item->ref(); // the test's own reference
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([item] {
            for (int i = 0; i < 20000; ++i) {
                item->ref();
                item->unref();
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(item->getRefCount(), 1);
    item->unref();
    EXPECT_EQ(deletions, 1);
}

TEST(OxTSharedPointer, CopiesShareOneObject)
{
    std::atomic<int> deletions{0};
    OxTSharedPointer<CountedProbe> outer;
    {
        OxTSharedPointer<CountedProbe> first(new CountedProbe(deletions));
        OxTSharedPointer<CountedProbe> second = first;
        EXPECT_EQ(first->getRefCount(), 2);
        EXPECT_TRUE(first == second);
        outer = std::move(second);
        // Moving hands over second's reference and leaves it empty, so the count stays 2 until
        // first goes out of scope, then falls to 1.
        EXPECT_FALSE(second);
    }
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(outer->getRefCount(), 1);
    outer = outer; // self-assignment must not drop the object
    EXPECT_EQ(deletions, 0);
    outer.reset();
    EXPECT_EQ(deletions, 1);
}

TEST(OxTSharedPointer, ComparingWithRawPointerTakesNoReference)
{
    std::atomic<int> deletions{0};
    auto* unheld = new CountedProbe(deletions);
    const OxTSharedPointer<CountedProbe> empty;
    // If the comparison wrapped the raw pointer in a temporary shared pointer, the count would go
    // 0, 1, 0 and the object would be deleted here.
    EXPECT_FALSE(empty == unheld);
    EXPECT_TRUE(unheld != empty);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(unheld->getRefCount(), 0);
    // No reference was ever taken, so nothing else deletes the probe.
    delete unheld;
}
