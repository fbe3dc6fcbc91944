# Writes OUTPUT, a C++ source holding the bytes of each resource file as an
# array and registerEmbeddedTemplates(), which enters them in the plug-in's
# resource map; a static object runs it when the library is loaded.
# RESOURCES holds NAME=path entries separated by "|".
string(REPLACE "|" ";" RESOURCES "${RESOURCES}")
set(arrays "")
set(entries "")
foreach(resource IN LISTS RESOURCES)
  string(REGEX MATCH "^([^=]+)=(.*)$" matched "${resource}")
  set(name "${CMAKE_MATCH_1}")
  file(READ "${CMAKE_MATCH_2}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char resource_${name}[] = {${bytes}};\n")
  string(APPEND entries "    addEmbeddedResource(\"${name}\", reinterpret_cast<const char*>(resource_${name}), sizeof resource_${name});\n")
endforeach()
file(WRITE "${OUTPUT}.new" "// Made by embedresources.cmake from the files in resources/.\n#include \"embeddedresources.h\"\n\nnamespace {\n\n${arrays}\n} // namespace\n\nvoid registerEmbeddedTemplates()\n{\n${entries}}\n\nnamespace {\n\n[[maybe_unused]] const bool registeredAtLoad = (registerEmbeddedTemplates(), true);\n\n} // namespace\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
