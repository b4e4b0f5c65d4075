# marrowick_program(<name> <sources>... LIBS <libs>...): the program's steps as the library
# <name>_core (namespace <name>, headers included as "<name>/x.h"), which tests, benchmarks and
# fuzz targets link, and (outside the fuzz build) the executable <name> built from main.cpp alone.
function(marrowick_program name)
  cmake_parse_arguments(P "" "" "LIBS" ${ARGN})
  add_library(${name}_core STATIC ${P_UNPARSED_ARGUMENTS})
  target_include_directories(${name}_core PUBLIC ${CMAKE_SOURCE_DIR}/tools)
  target_link_libraries(${name}_core PUBLIC ${P_LIBS})
  if(MARROWICK_FUZZ)
    return()  # the fuzz build links the cores alone
  endif()
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_core)
endfunction()
