# cmake --install: the library, its public headers under include/tamarin/, a
# CMake package (find_package(Tamarin) gives Tamarin::tamarin) and tamarin.pc.
include(CMakePackageConfigHelpers)

install(TARGETS tamarin tamarin_all EXPORT TamarinTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tamarin)

foreach(header IN LISTS TAMARIN_HEADERS)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
  get_filename_component(folder ${relative} DIRECTORY)
  install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tamarin/${folder})
endforeach()

set(TAMARIN_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tamarin)
install(EXPORT TamarinTargets NAMESPACE Tamarin:: DESTINATION ${TAMARIN_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/TamarinConfig.cmake.in
  ${PROJECT_BINARY_DIR}/TamarinConfig.cmake INSTALL_DESTINATION ${TAMARIN_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TamarinConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TamarinConfig.cmake ${PROJECT_BINARY_DIR}/TamarinConfigVersion.cmake
  DESTINATION ${TAMARIN_CMAKE_DIR})

# pkg-config: a static archive is linked whole, with its dependencies.
if(TAMARIN_SHARED)
  set(TAMARIN_PC_LIBS "-L\${libdir} -ltamarin")
  set(TAMARIN_PC_REQUIRES_PRIVATE ${TAMARIN_PC_REQUIRES})
  set(TAMARIN_PC_REQUIRES_PUBLIC "")
else()
  set(TAMARIN_PC_LIBS "-L\${libdir} -Wl,--whole-archive -ltamarin -Wl,--no-whole-archive -pthread")
  set(TAMARIN_PC_REQUIRES_PRIVATE "")
  set(TAMARIN_PC_REQUIRES_PUBLIC ${TAMARIN_PC_REQUIRES})
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/tamarin.pc.in ${PROJECT_BINARY_DIR}/tamarin.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tamarin.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
