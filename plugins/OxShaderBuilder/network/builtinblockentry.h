#pragma once

#include <QtGlobal>
#include <vector>

// One port of a catalogue entry: a null text keeps the default of its type.
struct BuiltInPort {
    const char* name;
    qint32 type;
    quint32 flags;
    const char* text = nullptr;
};

// One catalogue entry that builds a block. Texts are UTF-8; a null code is the
// block's name, a null result name is "Result".
struct BuiltInEntry {
    int index;
    qint32 kind;
    const char* evaluateCode;
    qint32 resultType;
    std::vector<BuiltInPort> inputs;
    std::vector<BuiltInPort> outputs;
    const char* description;
    const char* resultName = nullptr;
    const char* initializeCode = nullptr;
    const char* globalCode = nullptr;
};

// The name of every slot, nullptr where a slot has none.
extern const char* const builtInNames[202];
// The entries that build blocks, in index order.
const std::vector<BuiltInEntry>& builtInEntries();
