# The plain vertex scans the geometry transfer tests and benchmark compare
# with. Add the sources and the include path to the target.
set(PLAINVERTEXSCANS_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(PLAINVERTEXSCANS_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxplainvertexscans.cpp")
