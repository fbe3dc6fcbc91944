# The plug-in's file readers (bytes to plain records, no scene), listed once
# for the plug-in and for the fuzz build (tests/fuzz).
set(OXPZ3IMPORTER_READER_SOURCES
  oxobjreadcode.h oxobjreadoptions.h
  oxobjgeometry.h oxobjreader.h oxobjreader.cpp oxobjplaintext.h
  oxlinerangereader.h oxlinerangereader.cpp
  oxobjgroupruns.h oxobjgroupruns.cpp oxparallelrun.h oxparallelrun.cpp oxobjlinecounter.h oxobjlinecounter.cpp
  oxmtllibrary.h oxmtlreader.h oxmtlreader.cpp)
list(TRANSFORM OXPZ3IMPORTER_READER_SOURCES PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
