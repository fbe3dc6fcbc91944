# Vertices ordered by x for the nearest-vertex searches of the geometry
# transfer plug-ins; built from these sources into each. Add the sources and
# the include path to the plug-in.
set(VERTEXSWEEP_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(VERTEXSWEEP_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxvertexsweep.cpp")
