# The morph options page of the exporters (its two trees of figure modifiers
# with a method each, the bulk operations and the context menu), shared by
# the COLLADA and FBX exporters. Add the sources and the folder's include
# path to a plug-in that uses it.
set(MORPHTREE_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(MORPHTREE_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxmorphtreepage.cpp" "${CMAKE_CURRENT_LIST_DIR}/oxmorphitemdelegate.cpp"
                      "${CMAKE_CURRENT_LIST_DIR}/oxfakeitemdelegate.cpp")
