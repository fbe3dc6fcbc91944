# The chunks of the Veltra channel, kept apart so that the fuzz harness builds
# the readers alone.
set(OXVELTRABRIDGE_CHUNK_SOURCES
    "${CMAKE_CURRENT_LIST_DIR}/cchunkcursor.cpp" "${CMAKE_CURRENT_LIST_DIR}/cdummychunk.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/cobjectinfochunk.cpp" "${CMAKE_CURRENT_LIST_DIR}/cgeometrychunk.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/cmaterialchunk.cpp" "${CMAKE_CURRENT_LIST_DIR}/csharedmapreader.cpp")
