/*
 * Reads and splits one line, leaving before tokens[0] is looked at when that fails.
 */
#include "expectnextline.h"

#include "oxtextinputfile.h"

#include <gtest/gtest.h>

void expectNextLineStartsWith(OxTextInputFile& file, const char* word)
{
    char* tokens[OxTextInputFile::MaxTokens];
    int count = 0;
    ASSERT_TRUE(file.getLine(tokens, count));
    EXPECT_STREQ(tokens[0], word);
}
