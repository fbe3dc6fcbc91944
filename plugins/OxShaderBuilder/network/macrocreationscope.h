#pragma once

// Process-wide: while on, generated temporaries are written as local-variable
// markers and the values that become macro inputs as parameter markers.
extern bool macroCreationMode;

// Turns macroCreationMode on for its lifetime, so that every way out of a
// capture pass, a thrown failure included, turns it off again.
class MacroCreationScope {
public:
    MacroCreationScope();
    ~MacroCreationScope();
    MacroCreationScope(const MacroCreationScope&) = delete;
    MacroCreationScope& operator=(const MacroCreationScope&) = delete;
};
