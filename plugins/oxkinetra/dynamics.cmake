# The pose data, the bone-dynamics table and the template catalogue and
# files, which the fuzz build reads files with too.
set(OXKINETRA_DYNAMICS_SOURCES
  "${CMAKE_CURRENT_LIST_DIR}/bonedynamicsfile.cpp" "${CMAKE_CURRENT_LIST_DIR}/oxeasyposedata.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/kinetraxml.cpp" "${CMAKE_CURRENT_LIST_DIR}/ctemplatelibrary.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/kinetratemplatefile.cpp")
