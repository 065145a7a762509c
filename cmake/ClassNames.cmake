# The names of every class the library registers (the TAMARIN_REGISTER_CLASS
# lines of its sources), compiled into the library as LibraryClassNames(), so
# that a program whose linker dropped a registering unit is told so rather
# than only "Class X not found".
#
# Included from CMakeLists.txt after the tamarin target: the list is made at
# build time from the target's sources, so a registration added to any unit
# needs no edit here, and a new unit joins through the sources' glob.
# Run with -P, the same file makes the list (SOURCE_LIST in, OUTPUT out).

set(TAMARIN_REGISTRATION_REGEX "^[ \t]*TAMARIN_REGISTER_CLASS\\(([A-Za-z_][A-Za-z0-9_]*)\\)")

if(CMAKE_SCRIPT_MODE_FILE)
  file(STRINGS "${SOURCE_LIST}" sources)
  set(names)
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "${TAMARIN_REGISTRATION_REGEX}")
    foreach(line IN LISTS lines)
      if(line MATCHES "${TAMARIN_REGISTRATION_REGEX}")
        list(APPEND names "${CMAKE_MATCH_1}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES names)
  list(SORT names)
  if(names)
    list(JOIN names "\",\n        \"" quoted)
    set(body "    static constexpr std::string_view names[] = {\n        \"${quoted}\",\n    };\n    return names;")
  else()
    set(body "    return {};")
  endif()
  file(WRITE "${OUTPUT}"
    "// Made by cmake/ClassNames.cmake from the library's TAMARIN_REGISTER_CLASS lines.\n"
    "#include \"host/core/TypInfo.h\"\n\n"
    "namespace tamarin {\n\n"
    "std::span<const std::string_view> LibraryClassNames() {\n${body}\n}\n\n"
    "}  // namespace tamarin\n")
  return()
endif()

set(class_names_source ${CMAKE_CURRENT_BINARY_DIR}/generated/TamarinClassNames.cpp)
set(class_names_list ${CMAKE_CURRENT_BINARY_DIR}/generated/TamarinSources.txt)
get_target_property(library_sources tamarin SOURCES)
set(scanned_sources)
foreach(source IN LISTS library_sources)
  if(source MATCHES "\\.cpp$")
    if(NOT IS_ABSOLUTE "${source}")
      set(source ${PROJECT_SOURCE_DIR}/${source})
    endif()
    list(APPEND scanned_sources ${source})
  endif()
endforeach()
list(JOIN scanned_sources "\n" scanned_text)
# Written only when it changes, so that configuring alone remakes nothing.
file(CONFIGURE OUTPUT ${class_names_list} CONTENT "${scanned_text}\n" @ONLY)

add_custom_command(
  OUTPUT ${class_names_source}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_LIST=${class_names_list} -DOUTPUT=${class_names_source}
          -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS ${scanned_sources} ${class_names_list} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Listing the library's registered classes"
  VERBATIM)
target_sources(tamarin PRIVATE ${class_names_source})
