# Shaping components: property controls, drop-down view, property list,
# property page, image grid and the shape mixers. Paths relative to this folder.
set(OXCOMPONENTS_SHAPING_SOURCES
  oxezpropertyeditor.cpp oxezpropertiescontrol.cpp oxezpropertiesslider.cpp oxezcompressedslider.cpp cdropbutton.cpp
  oxdropdownview.cpp oxdropdownitem.cpp oxezpropertylistwgt.cpp
  oxezpropertiespage.cpp oxezpageheaderwgt.cpp oxezicongridwgt.cpp oxezicongridwgtimages.cpp oxezpropertiesdragger.cpp
  oxezmixersolver.cpp oxezmixers.cpp oxezmixer.cpp oxezmixercontrol.cpp oxezmixerdriver.cpp
  oxezmixerdragwgt.cpp oxezmixerwgt.cpp oxezmixercontrolwgt.cpp oxezmixerdriverwgt.cpp)
