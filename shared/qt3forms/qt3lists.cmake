# Qt 3 list rows: insertion order and the check items. Add the sources and
# the folder's include path to a plug-in that uses them.
set(QT3FORMS_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(QT3FORMS_LISTS_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxq3listitem.cpp" "${CMAKE_CURRENT_LIST_DIR}/oxq3checklistitem.cpp")
