# Label properties and their widget: a property shown by its name alone.
# Add the sources and the folder's include path to a plug-in that uses them.
set(LABELPROPERTY_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(LABELPROPERTY_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxlabelproperty.cpp" "${CMAKE_CURRENT_LIST_DIR}/oxlabelpropertywgt.cpp")
