# The pose data and the bone-dynamics table, which the fuzz build reads
# files with too.
set(OXKINETRA_DYNAMICS_SOURCES
  "${CMAKE_CURRENT_LIST_DIR}/bonedynamicsfile.cpp" "${CMAKE_CURRENT_LIST_DIR}/oxeasyposedata.cpp")
