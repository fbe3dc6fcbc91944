# The Tool pane, the UV view and the full-screen action, with the actions
# that show them, and the Shape pane's tab bar and pane action. File names
# relative to this folder.
set(OXCOMPONENTS_TOOL_SOURCES
  oxtoolpane.cpp oxtoolpaneaction.cpp oxtoolactionmenu.cpp
  oxuvset.cpp oxuvwgt.cpp oxuvview.cpp oxuvviewaction.cpp
  oxfullscreenaction.cpp oxfullscreenactionfactory.cpp
  oxeztabbar.cpp oxezpropertiespaneaction.cpp)
# The Shape pane and the thumbnail rendering of its image grid; they build
# on the shaping components of shaping.cmake (the grid's production
# loop is in oxezicongridwgtimages.cpp, listed there).
set(OXCOMPONENTS_SHAPE_PANE_SOURCES oxezimagerenderhandler.cpp oxezpropertieswgt.cpp oxezpropertiespane.cpp)
