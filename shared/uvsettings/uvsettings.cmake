# The UV-set page of the FBX exporter's options (the list of nodes with two
# UV sets or more and the set chosen for export), on the level-of-detail
# page's list base. Add the sources and the include paths to a plug-in that uses it.
include(${CMAKE_CURRENT_LIST_DIR}/../lodsettings/lodsettings.cmake)
set(UVSETTINGS_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}" ${LODSETTINGS_INCLUDE_DIR})
set(UVSETTINGS_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxuvsettingslistviewitem.cpp"
                       "${CMAKE_CURRENT_LIST_DIR}/oxuvsettingslistview.cpp"
                       "${CMAKE_CURRENT_LIST_DIR}/oxuvsettingslistviewgb.cpp")
