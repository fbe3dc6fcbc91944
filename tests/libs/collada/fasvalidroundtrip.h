#pragma once

class FCDocument;

// Writes the document under the file name into a folder of its own, checks
// the file against the schema, reads it into `read` with only the closing
// report and no assertion failure, and compares both documents. Fatal
// failures end the helper: call it inside ASSERT_NO_FATAL_FAILURE.
void ExpectValidRoundTrip(FCDocument& written, const char* fileName, FCDocument& read);
