# The Poser importer's sources, listed once for the plug-in, its tests and the
# fuzz build (tests/fuzz).
set(OXPZ3IMPORTER_POSER_SOURCES
  oxpz3importer.h oxpz3importer.cpp oxpz3parser.cpp oxpz3toplevel.cpp oxpz3sceneitems.cpp
  oxpz3geometry.cpp oxpz3contentpaths.cpp oxpz3missinggeometry.h oxpz3missinggeometry.cpp
  oxpz3figure.cpp oxpz3materials.cpp oxpz3lights.cpp oxpz3cameras.cpp oxpz3movie.cpp oxpz3finish.cpp
  oxpz3input.h oxpz3stringres.h oxpz3stringres.cpp
  oxpz3sceneitem.h oxpz3sceneitem.cpp oxpz3geomitem.h oxpz3geomitem.cpp oxpz3nodeitem.h
  oxpz3channels.cpp oxpz3keys.cpp oxpz3transform.cpp oxpz3joints.cpp oxpz3morphs.cpp oxpz3links.cpp
  oxpz3groups.cpp oxpz3deformers.cpp oxpz3grouptree.h oxpz3grouptree.cpp oxpz3morphitem.h
  oxpz3deformerchannelitem.h oxpz3binmorph.h oxpz3binmorphfile.h oxpz3binmorphfile.cpp oxpz3keyword.h)
list(TRANSFORM OXPZ3IMPORTER_POSER_SOURCES PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
