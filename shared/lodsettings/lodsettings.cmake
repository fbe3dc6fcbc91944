# The level-of-detail choices the exporters' settings pages hand over. Add the
# include path to a plug-in that uses them.
set(LODSETTINGS_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}")
