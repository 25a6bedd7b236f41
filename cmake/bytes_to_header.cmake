# Turns the raw file ${input} into the C++ header ${header}: one array, named after the file.
get_filename_component(name ${input} NAME_WE)
while(name MATCHES "_(.)")
    string(TOUPPER ${CMAKE_MATCH_1} capital)
    string(REPLACE ${CMAKE_MATCH_0} ${capital} name ${name})
endwhile()

file(READ ${input} hex HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
file(WRITE ${header}
    "#pragma once\n"
    "namespace dulm::stored {\n"
    "inline constexpr unsigned char ${name}[] = {${bytes}};\n"
    "}\n")
