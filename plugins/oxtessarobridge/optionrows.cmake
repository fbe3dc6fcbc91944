# The Quillen dialog and its morph source list: the source rows and the option rows under each.
target_sources(oxtessarobridge_obj PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/oxquillendlg.h ${CMAKE_CURRENT_LIST_DIR}/oxquillendlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphsourcelist.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphsourcelist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphfileitem.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphfileitem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphmeshitem.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphmeshitem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphsourceitem.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphsourceitem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphsourceboolitem.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphsourceboolitem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphnameitem.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphnameitem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphgroupitem.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphgroupitem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphcontrolitem.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphcontrolitem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphcontrolnodeitem.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphcontrolnodeitem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphcontrolpropertyitem.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphcontrolpropertyitem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphcontrolcustomvalueitem.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphcontrolcustomvalueitem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphcontrolvalueitem.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphcontrolvalueitem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphcontrolcustomlabelitem.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphcontrolcustomlabelitem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphcontrolsecondarylabelitem.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphcontrolsecondarylabelitem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphreverseitem.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphreverseitem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphoverrideitem.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphoverrideitem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphkyexportitem.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphkyexportitem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphposeitem.h ${CMAKE_CURRENT_LIST_DIR}/oxmorphposeitem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorpherctypeitem.h ${CMAKE_CURRENT_LIST_DIR}/oxmorpherctypeitem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphcontrolhidesecondaryitem.h
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphorderingitem.h
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphkyexportignoredinvisibleitem.h
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphkyexportweldedgeomitem.h
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphkyexportremovedunuseditem.h
  ${CMAKE_CURRENT_LIST_DIR}/oxmorphcleanupitem.h)
