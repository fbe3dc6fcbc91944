/*
 * Checks that a token buffer keeps names and values in two arrays matched by index, where each
 * params entry is an untyped address the reader has to cast to the type its token implies. The
 * buffer is filled through the typed add calls in one test and from script lists of names and
 * variants in the others. The entries are read once filling is done.
 */
#include "oxtokenbuffer.h"

#include <QVariant>
#include <cstring>
#include <gtest/gtest.h>

TEST(TokenBuffer, handsOutParallelArraysOfTypedValues)
{
    OxTokenBuffer buffer;
    EXPECT_EQ(buffer.count(), 0);
    EXPECT_EQ(buffer.tokens(), nullptr);

    buffer.addFloat("Kd", 0.5f);
    const int size[2] = {16, 16};
    buffer.addInts("bucketsize", size, 2);
    // The color is stored as floats from 0 to 1, so red 255 reads back as 255 / 255 = 1.0 and
    // green 0 as 0.0.
    buffer.addColor("color bgcolor", QColor(255, 0, 0));
    buffer.addString("string shader", "/a;/b;&");
    int marker = 0;
    buffer.addPointer("function", &marker);

    ASSERT_EQ(buffer.count(), 5);
    char** tokens = buffer.tokens();
    void** params = buffer.params();
    EXPECT_STREQ(tokens[0], "Kd");
    EXPECT_FLOAT_EQ(*static_cast<float*>(params[0]), 0.5f);
    EXPECT_EQ(static_cast<int*>(params[1])[1], 16);
    EXPECT_FLOAT_EQ(static_cast<float*>(params[2])[0], 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float*>(params[2])[1], 0.0f);
    // String parameters are passed as a pointer to the string pointer.
    EXPECT_STREQ(*static_cast<char**>(params[3]), "/a;/b;&");
    // addPointer() makes the given address the params entry itself; an address loaded from a
    // script list is reached through one more pointer.
    EXPECT_EQ(params[4], &marker);

    buffer.clear();
    EXPECT_EQ(buffer.count(), 0);
}

TEST(TokenBuffer, scriptListsLoadByTypeWordOrValueType)
{
    OxTokenBuffer buffer;
    // A leftover entry shows that loading replaces the contents: tokens[0] must be the first name
    // of the list afterwards.
    buffer.addFloat("stale", 1.0f);
    buffer.loadTokenBuffer({"uniform float blur", "string name", "integer count", "flag", "width", "plain", "list", "", "after"},
                           {0.5, QStringLiteral("x"), 3.0, true, 2.0, QVariant(7), QVariant(QVariantList{1.0}), 1.0, 1.0});
    ASSERT_EQ(buffer.count(), 5);
    char** tokens = buffer.tokens();
    void** params = buffer.params();
    EXPECT_STREQ(tokens[0], "uniform float blur");
    EXPECT_FLOAT_EQ(*static_cast<float*>(params[0]), 0.5f);
    EXPECT_STREQ(*static_cast<char**>(params[1]), "x");
    // The type word decides over the variant's own type: the double 3.0 is stored as the int 3.
    EXPECT_EQ(*static_cast<int*>(params[2]), 3);
    // A bool without a type word is an integer, a double a float; other
    // values, lists and everything after an empty token are left out.
    EXPECT_STREQ(tokens[3], "flag");
    EXPECT_EQ(*static_cast<int*>(params[3]), 1);
    EXPECT_FLOAT_EQ(*static_cast<float*>(params[4]), 2.0f);
}

TEST(TokenBuffer, pointerTokensLoadTheScriptNumberAsAnAddress)
{
    struct Case {
        const char* token;
        bool pointer;
    };
    const Case cases[] = {{"function", true},
                          {"userdata", true},
                          {"stopper_function", true},
                          {"progresscallback", true},
                          {"uniform pointer data", true},
                          {"pointer data", true},
                          {"uniform float function", false},
                          {"Kd", false},
                          {"functions", false}};
    for (const Case& c : cases)
        EXPECT_EQ(OxTokenBuffer::isPointerToken(QString::fromLatin1(c.token)), c.pointer) << c.token;

    int marker = 0;
    // A double holds whole numbers exactly up to 2^53, enough for the 47-bit user addresses common
    // on 64-bit systems, so the address survives the trip.
    const double number = double(quintptr(&marker));
    OxTokenBuffer buffer;
    buffer.loadTokenBuffer({"userdata", "uniform pointer data", "float Kd"},
                           {number, QVariant::fromValue(qulonglong(quintptr(&marker))), 0.5});
    ASSERT_EQ(buffer.count(), 3);
    // Pointer values are passed as a pointer to the address, as the renderer reads them.
    EXPECT_EQ(*static_cast<void**>(buffer.params()[0]), &marker);
    EXPECT_EQ(*static_cast<void**>(buffer.params()[1]), &marker);
    EXPECT_FLOAT_EQ(*static_cast<float*>(buffer.params()[2]), 0.5f);
}
