# Header-only pieces of plug-in entry points. Add the include path to a
# plug-in that uses them.
set(PLUGINKIT_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}")
