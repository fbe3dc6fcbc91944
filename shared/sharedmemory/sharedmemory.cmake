# The bridges' named shared-memory block, kept once for both bridges.
set(SHAREDMEMORY_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(SHAREDMEMORY_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxsharedmemory.cpp")
