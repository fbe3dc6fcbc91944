# The Tool pane, the UV view and the full-screen action, with the actions
# that show them, and the Shape pane's tab bar and pane action. File names
# relative to this folder.
set(OXCOMPONENTS3_SOURCES
  oxtoolpane.cpp oxtoolpaneaction.cpp oxtoolactionmenu.cpp
  oxuvset.cpp oxuvwgt.cpp oxuvview.cpp oxuvviewaction.cpp
  oxfullscreenaction.cpp oxfullscreenactionfactory.cpp
  oxeztabbar.cpp oxezpropertiespaneaction.cpp)
# Thumbnail rendering of the Shape pane's image grid: the grid's production
# loop is in oxezicongridwgtimages.cpp, which components2.cmake lists.
set(OXCOMPONENTS3_THUMBNAIL_SOURCES oxezimagerenderhandler.cpp)
