# Warnings for the project's own targets; third-party headers come in as SYSTEM includes.
add_library(morvo_warnings INTERFACE)
target_compile_options(morvo_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                                -Wold-style-cast -Woverloaded-virtual -Wnull-dereference
                                                -Wimplicit-fallthrough)
if(MORVO_WERROR)
  target_compile_options(morvo_warnings INTERFACE -Werror)
endif()

if(MORVO_SANITIZE)
  string(REPLACE "," ";" _sanitizers "${MORVO_SANITIZE}")
  foreach(_s IN LISTS _sanitizers)
    add_compile_options(-fsanitize=${_s})
    add_link_options(-fsanitize=${_s})
  endforeach()
  add_compile_options(-fno-omit-frame-pointer -fno-sanitize-recover=all)
endif()

# morvo_library(NAME SOURCES ... [LIBS ...]): a static library of the project with its warnings.
# A layer with headers only so far becomes an interface library.
function(morvo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${MORVO_ROOT})
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${MORVO_ROOT})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE morvo_warnings)
endfunction()
