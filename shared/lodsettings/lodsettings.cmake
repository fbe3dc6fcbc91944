# The level-of-detail page of the exporters' options (the list of nodes with
# multi-resolution meshes and the levels chosen for export) and the records
# it hands over. Add the sources and the include paths (with the Qt 3 forms'
# pop-up menu) to a plug-in that uses it.
include(${CMAKE_CURRENT_LIST_DIR}/../qt3forms/qt3questions.cmake)
set(LODSETTINGS_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}" "${QT3FORMS_INCLUDE_DIR}")
set(LODSETTINGS_SOURCES
    "${CMAKE_CURRENT_LIST_DIR}/oxscenesettingslistview.cpp" "${CMAKE_CURRENT_LIST_DIR}/oxlodsettingslistviewitem.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/oxlodsettingslistview.cpp" "${CMAKE_CURRENT_LIST_DIR}/oxlodsettingsbuttongroup.cpp"
    ${QT3FORMS_QUESTIONS_SOURCES})
