# The plug-in's file reader (bytes to records and motion values, no scene),
# listed once for the plug-in and for the fuzz build (tests/fuzz).
set(OXBVH_READER_SOURCES cbvhheader.h cbvhheader.cpp cbvhlinereader.h cbvhlinereader.cpp cbvhreader.h cbvhreader.cpp)
list(TRANSFORM OXBVH_READER_SOURCES PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
