# The plug-in's file readers (text to plain lists, no scene), listed once for
# the plug-in and for the fuzz build (tests/fuzz).
set(OXPARLOBASIC_READER_SOURCES
  lscconfiguration.h lscconfiguration.cpp lscreader.h lscreader.cpp parlofigurefiles.h parlofigurefiles.cpp
  parlotransferreader.h parlotransferreader.cpp)
list(TRANSFORM OXPARLOBASIC_READER_SOURCES PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
