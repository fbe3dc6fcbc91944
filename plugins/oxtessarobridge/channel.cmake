# The message channel of the modeller bridge over the shared-memory block.
include(${CMAKE_CURRENT_LIST_DIR}/../../shared/sharedmemory/sharedmemory.cmake)
set(OXTESSAROBRIDGE_CHANNEL_INCLUDE_DIRS "${CMAKE_CURRENT_LIST_DIR}" "${SHAREDMEMORY_INCLUDE_DIR}")
set(OXTESSAROBRIDGE_CHANNEL_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxtessarochannel.cpp" ${SHAREDMEMORY_SOURCES})
set(OXTESSAROBRIDGE_CHANNEL_LIBS oxwinsvc)
