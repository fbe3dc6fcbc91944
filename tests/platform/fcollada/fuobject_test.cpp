/*
 * Checks the kit's object base: class records that answer type questions at run time, trackers
 * that are told of a release, and containers that own their objects. Releasing an object destroys
 * it and tells its trackers, which is how tracked pointers turn null and containers drop their
 * entries. The two helper classes make this visible, one by counting live objects and the other by
 * logging the order of the calls.
 */
#include "fuobject.h"

#include <gtest/gtest.h>
#include <string>

#include "fcdetechnique.h"
#include "fcdgeometry.h"
#include "fcdscenenode.h"
#include "fcpextratechnique.h"
#include "fuobjectcontainer.h"
#include "futrackedptr.h"

namespace {

class CountedTrackable : public FUTrackable {
public:
    explicit CountedTrackable(int& alive) : m_alive(alive) { ++m_alive; }
    ~CountedTrackable() override { --m_alive; }

private:
    // Refers to a counter in the test, which must outlive the object because the destructor still
    // writes to it.
    int& m_alive;
};

// Writes its name into a shared log when told of a release.
class NamedTracker : public FUTracker {
public:
    NamedTracker(char name, std::string& log) : m_name(name), m_log(log) {}
    void OnObjectReleased(FUTrackable*) override { m_log += m_name; }

private:
    char m_name;
    std::string& m_log;
};

TEST(FUObjectTest, ClassRecordsKnowTheirNamesAndParents)
{
    EXPECT_STREQ(FCDSceneNode::GetClassType().GetTypeName(), "FCDSceneNode");
    EXPECT_STREQ(FCDGeometry::GetClassType().GetTypeName(), "FCDGeometry");
    EXPECT_STREQ(FCDETechnique::GetClassType().GetTypeName(), "FCDETechnique");
    EXPECT_STREQ(FCPExtraTechnique::GetClassType().GetTypeName(), "FCPExtraTechnique");
    // Includes holds from a class up to its ancestors, never down to a derived class or across to
    // a sibling.
    EXPECT_TRUE(FCDSceneNode::GetClassType().Includes(FCDEntity::GetClassType()));
    EXPECT_TRUE(FCDSceneNode::GetClassType().Includes(FUTrackable::GetClassType()));
    EXPECT_FALSE(FCDEntity::GetClassType().Includes(FCDSceneNode::GetClassType()));
    EXPECT_FALSE(FCDGeometry::GetClassType().Includes(FCDSceneNode::GetClassType()));

    FCDSceneNode node(nullptr);
    // The casts start from the base pointer, so their result depends on the object's own class
    // record and not on the variable's type.
    FUObject* object = &node;
    EXPECT_EQ(object->GetObjectType(), FCDSceneNode::GetClassType());
    EXPECT_EQ(FUDynamicCast<FCDEntity>(object), &node);
    EXPECT_EQ(FUDynamicCast<FCDGeometry>(object), nullptr);
}

TEST(FUObjectTest, TrackedPointersForgetReleasedObjects)
{
    int alive = 0;
    auto* object = new CountedTrackable(alive);
    FUTrackedPtr<CountedTrackable> first = object;
    FUTrackedPtr<CountedTrackable> copy = first;
    {
        FUTrackedPtr<CountedTrackable> scoped = object;
        // Each tracked pointer registers by itself, copies included: three inside the block, two
        // once the scoped one is gone.
        EXPECT_EQ(object->GetTrackerCount(), 3u);
    }
    EXPECT_EQ(object->GetTrackerCount(), 2u);
    object->Release();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(copy, nullptr);
}

TEST(FUObjectTest, TrackersAreToldLastFirstOnceEachWhicheverWasRemoved)
{
    std::string log;
    NamedTracker a('a', log), b('b', log), c('c', log), d('d', log);
    int alive = 0;
    auto* object = new CountedTrackable(alive);
    // Five calls, but the repeated tracker counts once, which leaves four.
    for (NamedTracker* tracker : {&a, &b, &a, &c, &d})
        object->AddTracker(tracker);
    EXPECT_EQ(object->GetTrackerCount(), 4u);
    object->RemoveTracker(&a); // the first one
    object->RemoveTracker(&c);
    object->RemoveTracker(nullptr);
    EXPECT_FALSE(object->IsTrackedBy(&a));
    EXPECT_TRUE(object->IsTrackedBy(&b));
    EXPECT_FALSE(object->IsTrackedBy(nullptr));
    object->AddTracker(&a);
    EXPECT_EQ(object->GetTrackerCount(), 3u);
    object->Release();
    // Removing two trackers left b and d in their old order, and a went to the end when added
    // again. Told from last to first, that gives a, d, b.
    EXPECT_EQ(log, "adb");
    EXPECT_EQ(alive, 0);
}

TEST(FUObjectTest, ContainersOwnTheirObjectsAndForgetOnesReleasedElsewhere)
{
    int alive = 0;
    CountedTrackable* middle = nullptr;
    {
        FUObjectContainer<CountedTrackable> container;
        container.add(new CountedTrackable(alive));
        middle = container.add(new CountedTrackable(alive));
        // Inserted at the front, which moves the middle object from index 1 to 2.
        container.add(new CountedTrackable(alive), 0);
        EXPECT_EQ(container.size(), 3u);
        EXPECT_EQ(container[2], middle);
        // Released behind the container's back; the container has to hear of it and drop the
        // entry, or it would release the object again at its end.
        middle->Release();
        EXPECT_EQ(alive, 2);
        EXPECT_EQ(container.size(), 2u);
        // The pointer no longer leads to an object, so only its address may be compared.
        EXPECT_FALSE(container.contains(middle));

        // Taking an object hands its ownership to the caller, who must release it.
        CountedTrackable* taken = container.take(container[0]);
        EXPECT_EQ(container.size(), 1u);
        taken->Release();
        EXPECT_EQ(alive, 1);
    }
    // The end of the block destroyed the container and with it the one object still inside.
    EXPECT_EQ(alive, 0);
}

} // namespace
