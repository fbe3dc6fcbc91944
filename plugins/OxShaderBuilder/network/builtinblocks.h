#pragma once

#include <QString>
#include <QtGlobal>

class TShaderBlock;

// The fixed catalogue of built-in blocks: shading-language functions, noises,
// operators, global variables and ready-made macros, each at a fixed index.

// Slots 0 to 201 of the name table.
constexpr int builtInSlotCount = 202;

// The index ranges in which the editor offers the entries.
struct BuiltInGroup {
    const char* title;
    int first;
    int last;
};
constexpr BuiltInGroup builtInGroups[] = {
    {"Functions", 2, 96}, {"Noises", 99, 111}, {"Operations", 118, 131}, {"Variables", 134, 161}, {"Macros", 170, 200}};

// The name of a slot; a null text for a nameless slot or an index outside the table.
QString builtInBlockName(int index);

// A new block of the entry at `index`, placed at (x, y) and owned by the
// caller; null for an index that builds no block.
TShaderBlock* createBuiltInBlock(int index, qint32 x, qint32 y);
