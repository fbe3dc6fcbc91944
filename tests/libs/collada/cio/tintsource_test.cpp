// The integer source: its list, its comparison and its "source" element.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fcdenode.h"
#include "fcdocument.h"
#include "icio.h"
#include "tintsource.h"

namespace {

// Reads through GetCount and GetValue, so a comparison covers both the length and the order of the
// list.
std::vector<int> intSourceTestValues(ICioIntSource* source)
{
    std::vector<int> values;
    for (int i = 0; i < source->GetCount(); ++i)
        values.push_back(source->GetValue(i));
    return values;
}

} // namespace

TEST(CioIntSource, ListKeepsValuesAndAnswersZeroOutOfRange)
{
    CioSmartPtr<ICioIntSource> source(new TIntSource("idx", nullptr));
    const int values[] = {4, 8, 15};
    EXPECT_EQ(source->SetData(3, values), CIO_OK);
    // AddValue returns the index of the new value: three values hold 0 to 2, so the fourth gets 3.
    EXPECT_EQ(source->AddValue(16), 3);
    EXPECT_EQ(intSourceTestValues(source.Get()), (std::vector<int>{4, 8, 15, 16}));
    EXPECT_EQ(source->GetValue(-1), 0);
    // Index 4 is the first one past the end of the four values. Zero is also a possible value, so
    // it cannot tell a caller that the index was bad.
    EXPECT_EQ(source->GetValue(4), 0);
    // A negative count works as zero: the four values are dropped and the call succeeds. A null
    // array with a positive count is an error.
    EXPECT_EQ(source->SetData(-5, values), CIO_OK);
    EXPECT_EQ(source->GetCount(), 0);
    EXPECT_EQ(source->SetData(2, nullptr), CIO_E_NULL_POINTER);
    EXPECT_EQ(source->GetType(), 3);
    EXPECT_EQ(source->GetStride(), 1);
}

TEST(CioIntSource, AnswersItsOwnNamesOnly)
{
    CioSmartPtr<ICioIntSource> source(new TIntSource("idx", nullptr));
    // Starts as a dummy other than null, so a null found later must have been written by
    // QueryInterface.
    void* part = reinterpret_cast<void*>(1);
    for (const char* name : {"ICioIntSource", "ICioDom", "ICioExtra"})
        EXPECT_NE(source->QueryInterface(name, &part), nullptr) << name;
    // Names must match exactly, including case, and even the base name ICioUnknown is refused.
    for (const char* name : {"ICioSource", "ICioUnknown", "icioIntSource"}) {
        EXPECT_EQ(source->QueryInterface(name, &part), nullptr) << name;
        EXPECT_EQ(part, nullptr);
    }
}

TEST(CioIntSource, WritesSourceElementAndReadsItBack)
{
    FCDocument kit;
    FCDENode technique(&kit, nullptr);
    CioSmartPtr<ICioIntSource> written(new TIntSource("m1-idx", nullptr));
    for (int value : {3, 10, 7})
        written->AddValue(value);
    // Adds the "source" element as a child of the node passed in, so the checks below start from
    // technique.
    ASSERT_EQ(written->WriteExtra(&technique), CIO_OK);

    FCDENode* element = technique.FindChildNode("source");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->ReadAttribute("id"), "m1-idx");
    FCDENode* array = element->FindChildNode("int_array");
    ASSERT_NE(array, nullptr);
    // The array's id is the source's name plus "-array". The accessor must point to that same id
    // with a leading "#", or the link inside the element breaks.
    EXPECT_EQ(array->ReadAttribute("id"), "m1-idx-array");
    EXPECT_EQ(array->ReadAttribute("count"), "3");
    EXPECT_EQ(array->GetContent(), "3 10 7");
    FCDENode* common = element->FindChildNode("technique_common");
    // Passes a missing technique_common on as null, so that the next ASSERT reports it instead of
    // a crash here.
    FCDENode* accessor = common ? common->FindChildNode("accessor") : nullptr;
    ASSERT_NE(accessor, nullptr);
    EXPECT_EQ(accessor->ReadAttribute("count"), "3");
    EXPECT_EQ(accessor->ReadAttribute("source"), "#m1-idx-array");
    FCDENode* param = accessor->FindChildNode("param");
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->ReadAttribute("name"), "i");
    EXPECT_EQ(param->ReadAttribute("type"), "int");

    // Made without a name, so the name checked below can come only from the element's id.
    CioSmartPtr<ICioIntSource> read(new TIntSource(nullptr, nullptr));
    ASSERT_EQ(read->ReadExtra(element), CIO_OK);
    EXPECT_STREQ(read->GetName(), "m1-idx");
    EXPECT_EQ(intSourceTestValues(read.Get()), (std::vector<int>{3, 10, 7}));
    EXPECT_TRUE(read->IsEqual(written.Get()));
    // One extra value makes four against three, and equality must end.
    read->AddValue(1);
    EXPECT_FALSE(read->IsEqual(written.Get()));
    EXPECT_EQ(written->WriteExtra(nullptr), CIO_E_NULL_POINTER);
}

TEST(CioIntSource, ReadingTakesLeadingIntegersAndDistrustsTheCount)
{
    struct Case {
        const char* element;
        const char* count;
        const char* text;
        unsigned long result;
        std::vector<int> values;
    };
    // Parsing stops at the first text that is no integer: "4 5 x 6" gives 4 and 5, and the 6 is
    // lost without an error. The text decides the length, so a count of -3 still yields two
    // values. The element name ignores case, but another name fails and leaves the list empty.
    const Case cases[] = {
        {"source", "4", "4 5 x 6", CIO_OK, {4, 5}},
        {"SOURCE", "2", "1 2", CIO_OK, {1, 2}},
        {"src", "2", "1 2", CIO_E_FAILED, {}},
        {"source", "2000000000", "1 2 3", CIO_OK, {1, 2, 3}}, // must not reserve 8 GB
        {"source", "-3", "  9\n8 ", CIO_OK, {9, 8}},
        {"source", "", "", CIO_OK, {}},
    };
    FCDocument kit;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " count " + c.count + " text " + c.text);
        FCDENode element(&kit, nullptr);
        element.SetName(c.element);
        element.AddAttribute("id", "s");
        FCDENode* array = element.AddChildNode("int_array");
        array->AddAttribute("count", c.count);
        array->SetContent(c.text);
        // The plain pointer is for the calls, while held releases the object at the end of each
        // round.
        TIntSource* source = new TIntSource(nullptr, nullptr);
        CioSmartPtr<ICioIntSource> held(source);
        EXPECT_EQ(source->ReadExtra(&element), c.result);
        EXPECT_EQ(intSourceTestValues(source), c.values);
    }
}
