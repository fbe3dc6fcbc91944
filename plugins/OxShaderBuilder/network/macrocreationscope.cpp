/*
 * The destructor clears the flag instead of restoring its earlier value, so scopes must not be
 * nested.
 */
#include "macrocreationscope.h"

bool macroCreationMode = false;

MacroCreationScope::MacroCreationScope()
{
    macroCreationMode = true;
}

MacroCreationScope::~MacroCreationScope()
{
    macroCreationMode = false;
}
