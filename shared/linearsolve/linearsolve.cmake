# Dense linear systems solved by Gaussian elimination with scaled partial
# pivoting, shared by the radial-basis blends. Add the sources and the
# folder's include path to a plug-in that uses them.
set(LINEARSOLVE_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(LINEARSOLVE_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxpivotedelimination.cpp")
