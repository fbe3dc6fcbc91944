// Custom settings: typed entries replaced by name, the getters' conversions,
// deep copies, and the "setting" elements of the extra data.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "cioextratext.h"
#include "fcdenode.h"
#include "fcdocument.h"
#include "icio.h"
#include "tcustomsettings.h"

namespace {

// A detached extra node to write into and read from.
struct SettingsTestTree {
    // The node is built with a pointer to this document, so the document must be declared first:
    // members are constructed in order and destroyed in reverse, which lets it outlive the node.
    FCDocument kit;
    FCDENode root{&kit, nullptr};
};

// Writes one element by hand, with whatever key, type and text the caller gives, so that ReadExtra
// can be fed combinations that a plain round trip through WriteExtra does not produce.
FCDENode* settingsTestChild(FCDENode* parent, const char* key, const char* type, const char* text)
{
    FCDENode* setting = parent->AddChildNode("setting");
    setting->AddAttribute("key", key);
    setting->AddAttribute("type", type);
    setting->SetContent(text);
    return setting;
}

} // namespace

TEST(CioCustomSettings, ExtraTextFormsAreSharedByEveryReader)
{
    EXPECT_STREQ(CioExtraText::FromBool(true), "true");
    EXPECT_STREQ(CioExtraText::FromBool(false), "false");
    // Seventeen significant digits are enough to get the same double back, hence the long tail for
    // 0.1. A value that needs fewer digits is written short: 1.0 gives "1", without a decimal
    // point.
    EXPECT_EQ(CioExtraText::FromDouble(0.1), "0.10000000000000001");
    EXPECT_EQ(CioExtraText::FromDouble(1.0), "1");
    // The numeric columns follow one rule: the longest leading number counts and the rest is
    // ignored, so "2.7abc" is 2.7 and a text without a number is 0. Integers are cut towards zero,
    // -2.7 to -2, and values outside the int range stop at its ends, as 1e30 does at INT_MAX.
    const struct {
        const char* text;
        bool asBool;
        double asDouble;
        int asInt;
    } cases[] = {{"true", true, 0, 0},
                 {"YES", true, 0, 0},
                 {"Yes", true, 0, 0},
                 {"no", false, 0, 0},
                 {"1", false, 1, 1},
                 {"", false, 0, 0},
                 {"-2.7", false, -2.7, -2},
                 {"2.7abc", false, 2.7, 2},
                 {"1e30", false, 1e30, INT_MAX},
                 {"-1e30", false, -1e30, INT_MIN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CioExtraText::ToBool(c.text), c.asBool);
        EXPECT_DOUBLE_EQ(CioExtraText::ToDouble(c.text), c.asDouble);
        EXPECT_EQ(CioExtraText::ToInt(c.text), c.asInt);
    }
    // NaN compares false with both limits, so clamping by comparison alone would let it through to
    // the cast, which is undefined for it. The expected answer is 0.
    EXPECT_EQ(CioExtraText::ClampToInt(std::nan("")), 0);
}

TEST(CioCustomSettings, SettingANameReplacesItsEntryAndType)
{
    CioSmartPtr<ICioCustomSettings> settings = new TCustomSettings;
    ICioCustomSettings* nested = settings->CreateSettings("a");
    // The group is filled before its name is reused, so the replacement below is tried on an entry
    // that has contents.
    nested->SetInt("inner", 1);
    EXPECT_EQ(settings->GetSettings("a"), nested);
    // A name holds one entry, whatever its type. Storing an int under "a" takes the group's place,
    // so the group is no longer found and the count stays at 1 instead of growing to 2.
    settings->SetInt("a", 4);
    EXPECT_EQ(settings->GetSettings("a"), nullptr);
    EXPECT_EQ(settings->GetType("a"), TCustomSettings::Int);
    EXPECT_EQ(settings->GetCount(), 1);

    settings->SetFloat("f", 0.1);
    EXPECT_EQ(settings->GetString("f", nullptr), std::string("0.10000000000000001"));
    settings->SetFloat("f", 0.1);
    EXPECT_EQ(settings->GetString("f", nullptr), CioExtraText::FromDouble(double(0.1f)));

    // Lookups that find nothing answer with a neutral value instead of failing: Unknown for a
    // type, null for a key or group, -1 for an index. Two entries exist here, so index 5 lies past
    // the end.
    EXPECT_EQ(settings->GetType("missing"), TCustomSettings::Unknown);
    EXPECT_EQ(settings->GetTypeAt(5), TCustomSettings::Unknown);
    EXPECT_EQ(settings->GetKey(-1), nullptr);
    EXPECT_EQ(settings->FindIndex(nullptr), -1);
    EXPECT_EQ(settings->GetSettings(nullptr), nullptr);
    EXPECT_EQ(settings->GetString("missing", nullptr), nullptr);
    // Storing a null group is refused and must not leave an empty entry behind under the name,
    // which the next check confirms.
    EXPECT_EQ(settings->SetSettings("b", nullptr), nullptr);
    EXPECT_EQ(settings->FindIndex("b"), -1);
}

TEST(CioCustomSettings, GettersConvertByTheEntryType)
{
    CioSmartPtr<ICioCustomSettings> settings = new TCustomSettings;
    settings->SetString("true", "true");
    settings->SetString("YES", "YES");
    settings->SetString("minus", "-2.7");
    settings->SetString("huge", "1e30");
    settings->SetFloat("float", 2.7);
    settings->SetFloat("hugeFloat", -1e30);
    settings->SetBool("on", true);
    settings->SetBool("off", false);
    settings->SetInt("int", -12);
    settings->CreateSettings("group");

    EXPECT_FALSE(settings->GetBool("true", true));
    EXPECT_TRUE(settings->GetBool("YES", false));
    // Text is converted when it is read, by the same rules as the extra data: "-2.7" loses its
    // fraction towards zero and "1e30" stops at INT_MAX.
    EXPECT_EQ(settings->GetInt("minus", 0), -2);
    EXPECT_EQ(settings->GetInt("huge", 0), INT_MAX);
    EXPECT_EQ(settings->GetInt("float", 0), 2);
    EXPECT_EQ(settings->GetInt("hugeFloat", 0), INT_MIN);
    EXPECT_FLOAT_EQ(settings->GetFloat("minus", 0), -2.7f);
    EXPECT_STREQ(settings->GetString("on", nullptr), "yes");
    EXPECT_STREQ(settings->GetString("off", nullptr), "no");
    EXPECT_STREQ(settings->GetString("int", nullptr), "-12");
    // A stored bool converts to 1, so the default of 7 is not used. Defaults serve for entries
    // that have no value, not for those of another type.
    EXPECT_EQ(settings->GetInt("on", 7), 1);
    // A number is true when it is not zero, negative ones included.
    EXPECT_TRUE(settings->GetBool("int", false));
    EXPECT_FLOAT_EQ(settings->GetFloat("int", 0), -12.0f);

    // A nested group has no value: every getter gives its default.
    EXPECT_STREQ(settings->GetString("group", "fallback"), "fallback");
    // With a null default a group reads as an empty string, whereas a missing name gives the null
    // back. Callers can therefore not take a null result as the test for "has no text".
    EXPECT_STREQ(settings->GetString("group", nullptr), "");
    EXPECT_EQ(settings->GetInt("group", 9), 9);
    EXPECT_TRUE(settings->GetBool("group", true));
    EXPECT_FLOAT_EQ(settings->GetFloat("group", 3.5f), 3.5f);
}

TEST(CioCustomSettings, RemoveAndClearKeepTheOrderOfTheRest)
{
    CioSmartPtr<ICioCustomSettings> settings = new TCustomSettings;
    settings->SetInt("first", 1);
    settings->SetInt("second", 2);
    settings->SetInt("third", 3);
    settings->RemoveSetting("first");
    // Removing a name that is not there changes nothing, so the count below is 3 - 1 = 2.
    settings->RemoveSetting("absent");
    ASSERT_EQ(settings->GetCount(), 2);
    EXPECT_STREQ(settings->GetKey(0), "second");
    EXPECT_STREQ(settings->GetKey(1), "third");
    // The entries behind a removed one move up: "third" goes from index 2 to 1. An index kept
    // across a removal may thus point at another entry.
    EXPECT_EQ(settings->FindIndex("third"), 1);
    settings->Clear();
    EXPECT_EQ(settings->GetCount(), 0);
    EXPECT_EQ(settings->FindIndex("second"), -1);
}

TEST(CioCustomSettings, CopiesAreDeep)
{
    CioSmartPtr<ICioCustomSettings> source = new TCustomSettings;
    source->SetString("name", "hip");
    // CreateSettings returns the new group, so the calls chain and "depth" ends up two levels
    // down, where a copy of only the first level would still share it.
    source->CreateSettings("outer")->CreateSettings("inner")->SetInt("depth", 2);

    CioSmartPtr<ICioCustomSettings> target = new TCustomSettings;
    target->SetBool("kept", true);
    // CopyFrom adds to what the target already holds: "kept" stays and "name" and "outer" join it,
    // which makes 3 entries.
    target->CopyFrom(source.Get());
    EXPECT_EQ(target->GetCount(), 3);
    EXPECT_TRUE(target->GetBool("kept", false));
    ICioCustomSettings* copiedOuter = target->GetSettings("outer");
    ASSERT_NE(copiedOuter, nullptr);
    EXPECT_NE(copiedOuter, source->GetSettings("outer"));
    // Changing the source after the copy shows whether the innermost group is shared; the copy
    // must still read 2, not 5.
    source->GetSettings("outer")->GetSettings("inner")->SetInt("depth", 5);
    EXPECT_EQ(copiedOuter->GetSettings("inner")->GetInt("depth", 0), 2);

    // A group stored into itself is copied before its entry changes.
    ICioCustomSettings* self = target->SetSettings("outer", copiedOuter);
    // Reading goes on through the returned pointer, because the entry that copiedOuter came from
    // has just been replaced.
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->GetSettings("inner")->GetInt("depth", 0), 2);
}

TEST(CioCustomSettings, SettingElementsRoundTripAndUnknownTypesAreSkipped)
{
    CioSmartPtr<ICioCustomSettings> saved = new TCustomSettings;
    saved->SetString("class", "OxFigure");
    saved->SetInt("count", 3);
    saved->SetBool("visible", true);
    saved->SetFloat("scale", 0.1);
    saved->CreateSettings("group")->SetString("inner", "x");

    SettingsTestTree tree;
    ASSERT_EQ(saved->WriteExtra(&tree.root), CIO_OK);
    // Each top-level entry becomes one element, in the order it was set. The entry inside the
    // group is not counted here, as it is written as a child of the group's own element.
    ASSERT_EQ(tree.root.GetChildNodeCount(), 5u);
    const char* const types[] = {"string", "int", "bool", "float", "settings"};
    const char* const texts[] = {"OxFigure", "3", "yes", "0.10000000000000001", ""};
    for (size_t i = 0; i < 5; ++i) {
        FCDENode* setting = tree.root.GetChildNode(i);
        EXPECT_EQ(setting->GetName(), "setting");
        EXPECT_EQ(setting->ReadAttribute("type"), types[i]);
        EXPECT_EQ(setting->GetContent(), texts[i]);
    }
    ASSERT_EQ(tree.root.GetChildNode(4)->GetChildNodeCount(), 1u);

    CioSmartPtr<ICioCustomSettings> read = new TCustomSettings;
    EXPECT_EQ(read->ReadExtra(&tree.root), CIO_OK);
    EXPECT_TRUE(read->IsEqual(saved.Get()));
    // Equality is checked in both directions, so that a comparison which walks only one side's
    // entries cannot hide an extra one on the other.
    EXPECT_TRUE(saved->IsEqual(read.Get()));

    SettingsTestTree odd;
    // Type names are matched exactly, so "Int" is unknown and the entry is skipped without failing
    // the read.
    settingsTestChild(&odd.root, "a", "Int", "4");
    settingsTestChild(&odd.root, "", "int", "4");
    settingsTestChild(&odd.root, "b", "int", "1e30");
    settingsTestChild(&odd.root, "c", "bool", "TRUE");
    // An element with another name is passed over even though it has a key.
    odd.root.AddChildNode("other")->AddAttribute("key", "d");
    CioSmartPtr<ICioCustomSettings> skipped = new TCustomSettings;
    skipped->SetInt("kept", 1);
    EXPECT_EQ(skipped->ReadExtra(&odd.root), CIO_OK);
    // Reading adds to the existing entries: "kept" plus "b" and "c" make 3, while the unknown
    // type, the empty key and the foreign element add nothing.
    EXPECT_EQ(skipped->GetCount(), 3);
    EXPECT_EQ(skipped->FindIndex("a"), -1);
    EXPECT_EQ(skipped->GetInt("b", 0), INT_MAX);
    EXPECT_TRUE(skipped->GetBool("c", false));
    EXPECT_EQ(skipped->ReadExtra(nullptr), CIO_E_NULL_POINTER);
    EXPECT_EQ(skipped->WriteExtra(nullptr), CIO_E_NULL_POINTER);
}

TEST(CioCustomSettings, EqualityComparesNamesTypesAndValues)
{
    CioSmartPtr<ICioCustomSettings> a = new TCustomSettings;
    CioSmartPtr<ICioCustomSettings> b = new TCustomSettings;
    a->SetString("s", "one");
    b->SetString("s", "two");
    EXPECT_FALSE(a->IsEqual(b.Get()));
    b->SetString("s", "one");
    EXPECT_TRUE(a->IsEqual(b.Get()));
    a->SetFloat("f", 1.0);
    // The same number under another type is not equal: 1.0 as a float differs from 1 as an int.
    b->SetInt("f", 1);
    EXPECT_FALSE(a->IsEqual(b.Get()));
    // Even as a float 1.0000001 is not 1.0, since it rounds to the next float above, about
    // 1.00000012. Float entries are thus expected to compare with a small tolerance.
    b->SetFloat("f", 1.0000001);
    EXPECT_TRUE(a->IsEqual(b.Get()));
    EXPECT_FALSE(a->IsEqual(nullptr));
}
