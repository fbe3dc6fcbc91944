# The readers of the tutorials folder's two files, which the fuzz build reads files with too.
set(OXSTARTUPWIZARD_TUTORIALS_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxtutorialxml.cpp")
