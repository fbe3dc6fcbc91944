# Qt 3 button groups with ids.
set(QT3FORMS_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(QT3FORMS_BUTTONS_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxq3buttongroup.cpp")
