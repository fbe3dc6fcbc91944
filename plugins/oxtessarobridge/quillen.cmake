# The morph creation engine and the log of its runs.
target_sources(oxtessarobridge_obj PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/oxquillen.h ${CMAKE_CURRENT_LIST_DIR}/oxquillen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphloadlog.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphloadlog.cpp)
