# The engine's sources, shared by its library and the fuzz build.
set(TALKBACK_SOURCES
  talkback.h talkback.cpp tberror.h tbsound.h tbsound.cpp tbtext.h tbtext.cpp tbphonemes.h tbphonemes.cpp
  tbmapping.h tbmapping.cpp tbletterrules.h tbletterrules.cpp tbfourier.h tbfourier.cpp tbframe.h tbframe.cpp
  tbclassifier.h tbclassifier.cpp tbsegment.h tbaligner.h tbaligner.cpp tbsegmenter.h tbsegmenter.cpp
  tbtrack.h tbtrack.cpp tbgestures.h tbgestures.cpp tbnumbers.h tbnumbers.cpp tbanalysis.h tbanalysis.cpp)
