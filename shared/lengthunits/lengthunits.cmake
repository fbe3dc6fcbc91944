# Typed lengths in metres, centimetres, yards, feet or inches and the combo box
# that picks the unit, shared by the primitive shapes and the alignment pane.
# Add the sources and the folder's include path to a plug-in that uses them.
set(LENGTHUNITS_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(LENGTHUNITS_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxlengthunits.cpp" "${CMAKE_CURRENT_LIST_DIR}/oxlengthunitbox.cpp")
