/*
 * Checks how shader bindings turn a material property into the tokens and values of a shader call.
 * Each table row is used in two ways: a binding built directly is asked for its answers, and then,
 * if the row has a call text, a shader on a material makes the same binding and a recording
 * renderer captures what it issues. The table's texts hold placeholders that are filled in by
 * property type, so both ways must use the same tokens. A last test swaps the property under
 * existing bindings.
 */
#include "oxcolorproperty.h"
#include "oxfloatproperty.h"
#include "oxgeneralparam.h"
#include "oximageproperty.h"
#include "oxintproperty.h"
#include "oxmappableparam.h"
#include "oxmapparam.h"
#include "oxrendersettings.h"
#include "oxrslshader.h"
#include "oxshadermaterial.h"
#include "oxstringproperty.h"
#include "oxtexture.h"
#include "shaderobjecttestrenderer.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The order counts: the test expects getParamType() to be the enumerator plus one, so General is
// 1, Mappable 2 and Map 3, and shaderParamCaseName() indexes its names by it.
enum class BindingKind { General, Mappable, Map };
// Keep the order in step with the names in shaderParamCaseName().
enum class PropertyKind { Null, Float, Int, Colour, String, Image, ImageWithTexture };

// What a binding answers, in the order of its ten operations after the kind.
struct BindingAnswers {
    // The flags do not govern the other fields, save that floatValue is compared only when
    // hasFloat is set. Tokens, the string value and the colour are compared in each row, so a row
    // without them must say "" or kNoColour.
    bool hasFloat, hasString, hasColor;
    const char* floatToken;
    float floatValue;
    const char* stringToken;
    const char* stringValue;
    const char* colorToken;
    QColor colorValue;
};

struct BindingCase {
    BindingKind binding;
    PropertyKind property;
    bool mapped;
    BindingAnswers answers;
    // The shader call of a surface with only this binding (empty: not emitted here).
    const char* emitted;
};

OxTexture* shaderParamTexture(const char* name)
{
    auto* texture = new OxTexture(QString::fromLatin1(name) + QStringLiteral(".png"));
    // The two names differ so that the test can tell which one is used: for "map" the table
    // expects map.tdl, never map.png.
    texture->setTempFilename(QString::fromLatin1(name) + QStringLiteral(".tdl"));
    return texture;
}

// The caller owns the result, which is null for PropertyKind::Null. Strings and images return
// early, so `mapped` has no effect on them.
OxProperty* shaderParamProperty(PropertyKind kind, bool mapped)
{
    OxProperty* property = nullptr;
    switch (kind) {
    case PropertyKind::Null:
        return nullptr;
    case PropertyKind::Float:
        property = new OxFloatProperty(QStringLiteral("Strength"), false, false, 0.25f);
        break;
    case PropertyKind::Int:
        property = new OxIntProperty(QStringLiteral("Count"), false, false, 3);
        break;
    case PropertyKind::Colour:
        property = new OxColorProperty(QStringLiteral("Tint"), false, false, qRgba(255, 0, 0, 255));
        break;
    case PropertyKind::String: {
        auto* text = new OxStringProperty(QStringLiteral("Label"));
        text->setValue(QStringLiteral("brushed"));
        return text;
    }
    case PropertyKind::Image:
        return new OxImageProperty(QStringLiteral("Picture"));
    case PropertyKind::ImageWithTexture: {
        auto* image = new OxImageProperty(QStringLiteral("Picture"));
        image->setValue(shaderParamTexture("picture"));
        return image;
    }
    }
    // Only the float, int and colour cases get here, which is what makes the unchecked cast valid.
    // A new kind that is not numeric must return inside the switch.
    auto* numeric = static_cast<OxNumericProperty*>(property);
    // Set for unmapped rows too, so that a mapped row differs from its partner by the map alone.
    numeric->setIsMappable(true);
    if (mapped)
        numeric->setMap(shaderParamTexture("map"));
    return property;
}

// Tokens declare their type inline, as the renderer needs.
QString shaderParamToken(const OxProperty* property)
{
    // A colour property is a numeric one as well, so it must be tested first or it would get the
    // float token. A null property fails both casts and gets the string token.
    if (qobject_cast<const OxColorProperty*>(property))
        return QStringLiteral("color tok");
    if (qobject_cast<const OxNumericProperty*>(property))
        return QStringLiteral("float tok");
    return QStringLiteral("string tok");
}

// A table text with $T for the binding's token and $M for the map token.
QString shaderParamExpected(const char* text, const OxProperty* property)
{
    // For a float property, "$T" [0.25] becomes "float tok" [0.25], and $M becomes the same map
    // token whatever the property.
    return QString::fromLatin1(text)
        .replace(QLatin1String("$T"), shaderParamToken(property))
        .replace(QLatin1String("$M"), QLatin1String("string maptok"));
}

std::unique_ptr<OxShaderParam> shaderParamBinding(BindingKind kind, OxProperty* property)
{
    // The cast gives null for a null property, which the rows without a property need. The table
    // pairs the mappable and map kinds with numeric properties or null only.
    auto* numeric = qobject_cast<OxNumericProperty*>(property);
    switch (kind) {
    case BindingKind::General:
        return std::make_unique<OxGeneralParam>(property, shaderParamToken(property));
    case BindingKind::Mappable:
        return std::make_unique<OxMappableParam>(numeric, shaderParamToken(property), QStringLiteral("string maptok"));
    case BindingKind::Map:
        return std::make_unique<OxMapParam>(numeric, QStringLiteral("string maptok"));
    }
    return nullptr;
}

// Mirrors shaderParamBinding() but lets the shader build the binding; false means that the shader
// did not take it. The tokens must match the ones there, as one row describes both.
bool addShaderParamBinding(OxRSLShader& shader, BindingKind kind, OxProperty* property)
{
    auto* numeric = qobject_cast<OxNumericProperty*>(property);
    switch (kind) {
    case BindingKind::General:
        return shader.addShaderProperty(property, shaderParamToken(property));
    case BindingKind::Mappable:
        return shader.addMappableProperty(numeric, shaderParamToken(property), QStringLiteral("string maptok"));
    case BindingKind::Map:
        return shader.addMapProperty(numeric, QStringLiteral("string maptok"));
    }
    return false;
}

// A default QColor is invalid and so differs from every real colour, black included.
const QColor kNoColour;
const QColor kRed(255, 0, 0);
using BK = BindingKind;
using PK = PropertyKind;

// A token can be answered while its flag is false: an image without a texture keeps its string
// token, yet the call carries no pair for it. In the calls a float pair stands before a string
// pair and a string pair before a colour pair, so a mapped float gives $T then $M, and a mapped
// colour $M then $T.
const BindingCase kBindingCases[] = {
    // General bindings: the value kind decides, colour before numeric.
    {BK::General, PK::Float, false, {true, false, false, "$T", 0.25f, "", "", "", kNoColour}, "Surface \"s\" \"$T\" [0.25]"},
    {BK::General, PK::Float, true, {true, false, false, "$T", 0.25f, "", "", "", kNoColour}, "Surface \"s\" \"$T\" [0.25]"},
    {BK::General, PK::Int, false, {true, false, false, "$T", 3.0f, "", "", "", kNoColour}, "Surface \"s\" \"$T\" [3]"},
    {BK::General, PK::Colour, false, {false, false, true, "", 0.0f, "", "", "$T", kRed}, "Surface \"s\" \"$T\" [1 0 0]"},
    {BK::General, PK::Colour, true, {false, false, true, "", 0.0f, "", "", "$T", kRed}, "Surface \"s\" \"$T\" [1 0 0]"},
    {BK::General,
     PK::String,
     false,
     {false, true, false, "", 0.0f, "$T", "brushed", "", kNoColour},
     "Surface \"s\" \"$T\" [\"brushed\"]"},
    {BK::General, PK::Image, false, {false, false, false, "", 0.0f, "$T", "", "", kNoColour}, "Surface \"s\""},
    {BK::General,
     PK::ImageWithTexture,
     false,
     {false, true, false, "", 0.0f, "$T", "picture.tdl", "", kNoColour},
     "Surface \"s\" \"$T\" [\"picture.tdl\"]"},
    {BK::General, PK::Null, false, {false, false, false, "", 0.0f, "", "", "", kNoColour}, ""},
    // Mappable bindings: a float unless the property is a colour; the map while mapped.
    {BK::Mappable, PK::Float, false, {true, false, false, "$T", 0.25f, "$M", "", "", kNoColour}, "Surface \"s\" \"$T\" [0.25]"},
    {BK::Mappable,
     PK::Float,
     true,
     {true, true, false, "$T", 0.25f, "$M", "map.tdl", "", kNoColour},
     "Surface \"s\" \"$T\" [0.25] \"$M\" [\"map.tdl\"]"},
    {BK::Mappable,
     PK::Int,
     true,
     {true, true, false, "$T", 3.0f, "$M", "map.tdl", "", kNoColour},
     "Surface \"s\" \"$T\" [3] \"$M\" [\"map.tdl\"]"},
    {BK::Mappable, PK::Colour, false, {false, false, true, "", 0.0f, "$M", "", "$T", kRed}, "Surface \"s\" \"$T\" [1 0 0]"},
    {BK::Mappable,
     PK::Colour,
     true,
     {false, true, true, "", 0.0f, "$M", "map.tdl", "$T", kRed},
     "Surface \"s\" \"$M\" [\"map.tdl\"] \"$T\" [1 0 0]"},
    {BK::Mappable, PK::Null, false, {true, false, false, "$T", 0.0f, "$M", "", "", kNoColour}, ""},
    // Map bindings: only the map, only while mapped.
    {BK::Map, PK::Float, false, {false, false, false, "", 0.0f, "$M", "", "", kNoColour}, "Surface \"s\""},
    {BK::Map,
     PK::Float,
     true,
     {false, true, false, "", 0.0f, "$M", "map.tdl", "", kNoColour},
     "Surface \"s\" \"$M\" [\"map.tdl\"]"},
    {BK::Map,
     PK::Colour,
     true,
     {false, true, false, "", 0.0f, "$M", "map.tdl", "", kNoColour},
     "Surface \"s\" \"$M\" [\"map.tdl\"]"},
    {BK::Map, PK::Null, false, {false, false, false, "", 0.0f, "$M", "", "", kNoColour}, ""},
};

// A mappable, mapped float row reads "mappable binding of a mapped float property".
std::string shaderParamCaseName(const BindingCase& c)
{
    static const char* bindings[] = {"general", "mappable", "map"};
    static const char* properties[] = {"null", "float", "int", "colour", "string", "image", "image with texture"};
    return std::string(bindings[int(c.binding)]) + " binding of a " + (c.mapped ? "mapped " : "") + properties[int(c.property)] +
           " property";
}

} // namespace

TEST(ShaderParamBindings, answerAndEmitByBindingAndPropertyKind)
{
    for (const BindingCase& c : kBindingCases) {
        SCOPED_TRACE(shaderParamCaseName(c));
        // Owns the property until the shader takes it over; in rows that skip the shader part it
        // is freed here.
        std::unique_ptr<OxProperty> property(shaderParamProperty(c.property, c.mapped));
        const std::unique_ptr<OxShaderParam> binding = shaderParamBinding(c.binding, property.get());
        const BindingAnswers& a = c.answers;
        EXPECT_EQ(binding->getParamType(), char(int(c.binding) + 1));
        EXPECT_EQ(binding->hasFloat(), a.hasFloat);
        EXPECT_EQ(binding->hasString(), a.hasString);
        EXPECT_EQ(binding->hasColor(), a.hasColor);
        EXPECT_EQ(binding->getFloatToken(), shaderParamExpected(a.floatToken, property.get()));
        if (a.hasFloat) {
            EXPECT_FLOAT_EQ(binding->getFloatValue(), a.floatValue);
        }
        EXPECT_EQ(binding->getStringToken(), shaderParamExpected(a.stringToken, property.get()));
        EXPECT_EQ(binding->getStringValue(), QLatin1String(a.stringValue));
        EXPECT_EQ(binding->getColorToken(), shaderParamExpected(a.colorToken, property.get()));
        EXPECT_EQ(binding->getColorValue(), a.colorValue);
        if (!*c.emitted)
            continue;

        // The same binding made by a shader on a material emits its pairs in order.
        OxShaderMaterial material;
        OxTSharedPointer<OxRSLShader> shader(new OxRSLShader);
        ASSERT_TRUE(material.addShader(shader.get()));
        shader->setShaderType(OxRSLShader::Surface);
        shader->setShaderFile(QStringLiteral("s"));
        // This must come before release(): afterwards property.get() is null, and a float row
        // would then expect the string token.
        const QString expected = shaderParamExpected(c.emitted, property.get());
        ASSERT_TRUE(addShaderParamBinding(*shader, c.binding, property.release()));
        OxShaderObjectTestRenderer renderer;
        renderer.startRecording();
        shader->setShader(OxRenderSettings(&renderer, nullptr));
        // The recorded lines are joined, so an additional call would fail the comparison as much
        // as a wrong one.
        EXPECT_EQ(renderer.issued().join(QLatin1Char('\n')).toStdString(), expected.toStdString());
    }
}

TEST(ShaderParamBindings, workTheirKindOutAgainWhenThePropertyArrivesLater)
{
    // Declared ahead of the bindings that point to it, so it is destroyed after them.
    OxColorProperty colour(QStringLiteral("Tint"));
    OxGeneralParam general(nullptr, QStringLiteral("color tok"));
    OxMappableParam mappable(nullptr, QStringLiteral("color tok"), QStringLiteral("string maptok"));
    // Without a property a general binding has no kind at all, while a mappable one counts as a
    // float.
    EXPECT_FALSE(general.hasColor());
    EXPECT_TRUE(mappable.hasFloat());
    general.setProperty(&colour);
    mappable.setProperty(&colour);
    EXPECT_TRUE(general.hasColor());
    EXPECT_FALSE(general.hasFloat());
    EXPECT_TRUE(mappable.hasColor());
    EXPECT_FALSE(mappable.hasFloat());
    // Taking the property away must clear the kind again, not leave the colour answer behind.
    general.setProperty(nullptr);
    EXPECT_FALSE(general.hasColor());
}
