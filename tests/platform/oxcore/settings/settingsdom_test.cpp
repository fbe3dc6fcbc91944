// The XML form of settings trees: every value type back as it went in, a
// property's attributes through it, and documents it refuses untouched.
#include "oxfloatproperty.h"
#include "oxpropertysettings.h"
#include "oxsettings.h"

#include <QDomDocument>
#include <QDomElement>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

// `settings` written under a "Property" element and read back from the text of the document.
OxSettings throughText(const OxSettings& settings, bool* ok)
{
    QDomDocument document;
    QDomElement property = document.createElement(QStringLiteral("Property"));
    document.appendChild(property);
    settings.toDOM(document, property);
    QDomDocument parsed;
    EXPECT_TRUE(parsed.setContent(document.toString(1)));
    OxSettings read;
    *ok = read.fromDOM(parsed.documentElement());
    return read;
}

} // namespace

TEST(SettingsDOM, everyValueTypeComesBackWithItsTypeAndOrder)
{
    OxSettings nested;
    nested.setFloatValue(QStringLiteral("Min"), -1.5f);
    OxSettings deeper;
    deeper.setStringValue(QStringLiteral("Deep"), QStringLiteral("end"));
    nested.setSettingsValue(QStringLiteral("More"), deeper);
    // The cases aim at what XML could lose: markup and line breaks inside an attribute, an empty
    // string against a missing one, a key with angle brackets, and 1.17549435e-38f, the smallest
    // normal float. "z" is set before "a" so that a reader which sorts its keys would be noticed.
    const struct {
        const char* what;
        std::function<void(OxSettings&)> set;
    } cases[] = {
        {"true", [](OxSettings& s) { s.setBoolValue("v", true); }},
        {"false", [](OxSettings& s) { s.setBoolValue("v", false); }},
        {"an int", [](OxSettings& s) { s.setIntValue("v", -2147483647); }},
        {"a float", [](OxSettings& s) { s.setFloatValue("v", 0.1f); }},
        {"a tiny float", [](OxSettings& s) { s.setFloatValue("v", 1.17549435e-38f); }},
        {"a string with markup", [](OxSettings& s) { s.setStringValue("v", "<a href=\"x\">&amp;</a>\n'quoted'"); }},
        {"an empty string", [](OxSettings& s) { s.setStringValue("v", QString()); }},
        {"a key with blanks", [](OxSettings& s) { s.setIntValue("Key with <blanks>", 3); }},
        {"nested trees", [&](OxSettings& s) { s.setSettingsValue("v", nested); }},
        {"several in order",
         [&](OxSettings& s) {
             s.setStringValue("z", "last");
             s.setIntValue("a", 1);
             s.setSettingsValue("m", nested);
         }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        OxSettings settings;
        entry.set(settings);
        bool ok = false;
        const OxSettings read = throughText(settings, &ok);
        ASSERT_TRUE(ok);
        // Asserted before the loop, which uses the same index on both trees. Keys and types are
        // checked one by one first, so a failure names the entry that differs and not just the
        // whole tree.
        ASSERT_EQ(read.getNumValues(), settings.getNumValues());
        for (int i = 0; i < settings.getNumValues(); ++i) {
            EXPECT_EQ(read.getKey(i), settings.getKey(i));
            EXPECT_EQ(read.getValueType(i), settings.getValueType(i));
        }
        EXPECT_EQ(read, settings);
    }
    // Infinity has to come back as infinity and not be refused as a bad number. The && evaluates
    // its left side first, so ok is already set when it is read.
    OxSettings odd;
    odd.setFloatValue("inf", std::numeric_limits<float>::infinity());
    bool ok = false;
    EXPECT_TRUE(std::isinf(throughText(odd, &ok).getFloatValue("inf")) && ok);
}

TEST(SettingsDOM, aPropertysAttributesSurviveTheirXmlForm)
{
    // The attributes go from property to tree, to XML text, back to a tree and into a second
    // property. That one is built with the same arguments but without the label, hidden flag and
    // value, so these can only come from the XML.
    OxFloatProperty written(QStringLiteral("SmileControl"), true, true);
    written.setLabel(QStringLiteral("Smile <big>"));
    written.setHidden(true);
    written.setValue(0.75f);
    OxPropertySettings attributes;
    written.getAttributes(&attributes);
    bool ok = false;
    const OxPropertySettings read(throughText(attributes, &ok));
    ASSERT_TRUE(ok);
    OxFloatProperty restored(QStringLiteral("SmileControl"), true, true);
    restored.setAttributes(&read);
    OxPropertySettings again;
    restored.getAttributes(&again);
    // Comparing the two attribute sets covers whatever getAttributes writes. The checks after it
    // read the property itself, since an attribute left out on both sides would not show in the
    // comparison.
    EXPECT_EQ(again, attributes);
    EXPECT_EQ(restored.getLabel(), written.getLabel());
    EXPECT_TRUE(restored.isHidden());
    EXPECT_FLOAT_EQ(restored.getValue(), 0.75f);
}

TEST(SettingsDOM, whatCannotBeReadIsRefusedWithTheTreeUnchanged)
{
    // Values are not bent to fit: 1.5 is refused as an Int and not cut to 1, and "yes" is no Bool.
    // In "another element" and the nested case a valid entry comes before the bad one, so reading
    // has to finish without error before anything reaches the target.
    const struct {
        const char* what;
        const char* xml;
    } cases[] = {
        {"an unknown type", "<P><Setting Key='a' Type='Colour' Value='red'/></P>"},
        {"no type", "<P><Setting Key='a' Value='1'/></P>"},
        {"no key", "<P><Setting Type='Int' Value='1'/></P>"},
        {"a bad int", "<P><Setting Key='a' Type='Int' Value='1.5'/></P>"},
        {"a bad float", "<P><Setting Key='a' Type='Float' Value='one'/></P>"},
        {"a bad bool", "<P><Setting Key='a' Type='Bool' Value='yes'/></P>"},
        {"another element", "<P><Setting Key='a' Type='Int' Value='1'/><Other/></P>"},
        {"text", "<P>words</P>"},
        {"a bad value deep inside", "<P><Setting Key='a' Type='Int' Value='1'/><Setting Key='t' Type='Settings'>"
                                    "<Setting Key='b' Type='Int' Value='x'/></Setting></P>"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        QDomDocument document;
        ASSERT_TRUE(document.setContent(QByteArray(entry.xml)));
        OxSettings settings;
        // This earlier value shows both kinds of damage: a count other than 1 would mean that
        // entries were added or the tree was emptied.
        settings.setStringValue(QStringLiteral("kept"), QStringLiteral("before"));
        EXPECT_FALSE(settings.fromDOM(document.documentElement()));
        EXPECT_EQ(settings.getNumValues(), 1);
        EXPECT_EQ(settings.getStringValue(QStringLiteral("kept")), QStringLiteral("before"));
    }
    // A comment node between the entries is skipped, while the plain text in the cases above makes
    // the read fail.
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QByteArray("<P><!-- a note --><Setting Key='a' Type='Int' Value='4'/></P>")));
    OxSettings settings;
    EXPECT_TRUE(settings.fromDOM(document.documentElement())) << "comments are no values";
    EXPECT_EQ(settings.getIntValue(QStringLiteral("a")), 4);
}
