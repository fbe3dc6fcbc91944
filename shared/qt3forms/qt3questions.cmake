# Qt 3 questions: the pop-up menu with int ids and the two-button query, both
# through the core's questions seam.
set(QT3FORMS_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(QT3FORMS_QUESTIONS_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxq3popupmenu.cpp" "${CMAKE_CURRENT_LIST_DIR}/oxq3messagebox.cpp")
