#pragma once

class OxTextInputFile;

// Reads the next line of `file`, where a reader of embedded geometry left it,
// and checks that its first word is `word`.
void expectNextLineStartsWith(OxTextInputFile& file, const char* word);
