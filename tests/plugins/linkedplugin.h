#pragma once

namespace oxtest {

// Registers the class factories of the plug-in linked into the test
// program with the application, once however often it is called.
void registerLinkedPlugin();

} // namespace oxtest
