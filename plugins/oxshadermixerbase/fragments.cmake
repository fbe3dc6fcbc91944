# The shading-language fragments of the brick library, in table order. Each
# fragments/<name>.sl is compiled in byte for byte, its line ends turned into
# CR LF, by a table source generated here; the plug-in and the tests take the
# same list.
set(OXSHADERMIXERBASE_FRAGMENT_NAMES
  bluemarble brick brickdisplacement causticlight checker clay clouds oxdefautlmaterial oxdefautlmaterialtop
  oxglossybrick oxgranite oxwood fractalsum lighttop light_indirectlight marble normalmap raymarcherend raymarchermid
  raymarchermidshadow raymarchershadowfunc raymarchershadowfuncend raymarchertop refractfun skin smoke texturecall
  tile toon toonoutline velvet voroni weave)

set(_fragment_table "${CMAKE_CURRENT_BINARY_DIR}/oxshaderfragmenttable.cpp")
set(_fragment_text "// Generated from fragments/*.sl by fragments.cmake.\n#include \"oxshaderfragments.h\"\n\nnamespace {\n")
set(_fragment_rows "")
set(_fragment_index 0)
foreach(_name ${OXSHADERMIXERBASE_FRAGMENT_NAMES})
  set(_file "${CMAKE_CURRENT_LIST_DIR}/fragments/${_name}.sl")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_file}")
  file(READ "${_file}" _hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
  # Every line ends in CR LF.
  string(REPLACE "0x0d,0x0a," "0x0a," _bytes "${_bytes}")
  string(REPLACE "0x0a," "0x0d,0x0a," _bytes "${_bytes}")
  string(APPEND _fragment_text "const char kSource${_fragment_index}[] = {${_bytes}0x00};\n")
  string(APPEND _fragment_rows "    {\"${_name}\", kSource${_fragment_index}},\n")
  math(EXPR _fragment_index "${_fragment_index} + 1")
endforeach()
string(APPEND _fragment_text "} // namespace\n\nconst OxShaderFragment oxShaderFragmentTable[] = {\n${_fragment_rows}    {nullptr, nullptr}};\n")
file(WRITE "${_fragment_table}.new" "${_fragment_text}")
configure_file("${_fragment_table}.new" "${_fragment_table}" COPYONLY)

set(OXSHADERMIXERBASE_FRAGMENT_SOURCES
  "${CMAKE_CURRENT_LIST_DIR}/oxshaderfragments.h" "${CMAKE_CURRENT_LIST_DIR}/oxshaderfragments.cpp" "${_fragment_table}")
