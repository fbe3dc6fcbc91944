# The Quillen configuration files (".kyx"): their reader, the dialog's
# writers and commands, and the save options dialog.
include(${CMAKE_CURRENT_LIST_DIR}/../../shared/qt3forms/qt3buttons.cmake)
target_sources(oxtessarobridge_obj PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/oxconfigurationsaveoptionsdlg.h ${CMAKE_CURRENT_LIST_DIR}/oxconfigurationsaveoptionsdlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxquillenconfigoption.h ${CMAKE_CURRENT_LIST_DIR}/oxquillenconfigoption.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxquillenconfigreader.h ${CMAKE_CURRENT_LIST_DIR}/oxquillenconfigreader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxquillenhelp.h
  ${CMAKE_CURRENT_LIST_DIR}/oxquillendlgcommands.cpp ${CMAKE_CURRENT_LIST_DIR}/oxquillendlgconfigfiles.cpp
  ${QT3FORMS_BUTTONS_SOURCES})
target_link_libraries(oxtessarobridge_obj PUBLIC Qt5::Xml)
