# The two-pane divider with its collapsible bar, shared by the shader mixer
# and the shader builder. Add the sources and the folder's include path to a
# plug-in that uses it.
set(DYNAMICDIVIDER_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(DYNAMICDIVIDER_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxdynamicdivider.cpp")
