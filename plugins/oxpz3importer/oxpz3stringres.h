#pragma once

#include <QString>

// Poser's built-in string tables, which older files reference with tokens
// such as GetStringRes(1024,3) in place of names and paths.
class OxPz3StringRes {
public:
    enum Lookup { Found, UnknownTable, BadIndex };

    // Looks up entry `index` (from 1) of `table`; `text` is set only when Found.
    static Lookup lookup(int table, int index, QString& text);
    // True when `token` starts a string-resource reference.
    static bool isReference(const char* token);
    // Reads the table number and index of a reference that starts at token
    // `first`: the first two runs of decimal digits after "GetStringRes",
    // searched on into the following tokens. A missing run reads 0.
    static void parseReference(char** tokens, int first, int count, int& table, int& index);
};
