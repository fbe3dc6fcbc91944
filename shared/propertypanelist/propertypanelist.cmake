# The scrolling property list with its widget pools and scroll event, built
# from these sources into every plug-in that shows one. It uses the label
# properties. Add the sources and the include paths to the plug-in.
include(${CMAKE_CURRENT_LIST_DIR}/../labelproperty/labelproperty.cmake)
set(PROPERTYPANELIST_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}" ${LABELPROPERTY_INCLUDE_DIR})
set(PROPERTYPANELIST_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxpropertypanelist.cpp"
                             "${CMAKE_CURRENT_LIST_DIR}/oxpropertywgtpool.cpp" ${LABELPROPERTY_SOURCES})
