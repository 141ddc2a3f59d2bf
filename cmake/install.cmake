# `cmake --install`: the public headers, the static libraries and the CMake package QuizmoorSkin,
# which exports Quizmoor::skin (the public API) and Quizmoor::gdiplus (the GDI+ object layer) with
# the libraries they are made of. A program finds it with find_package(QuizmoorSkin CONFIG).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(quizmoor_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/QuizmoorSkin)

set_target_properties(quizmoor_gdiplus PROPERTIES EXPORT_NAME gdiplus)
set_target_properties(quizmoor_skin PROPERTIES EXPORT_NAME skin_engine)
foreach(library runtime resources skin_core skin_paint skin_controls skin_frame skin_trim)
  set_target_properties(quizmoor_${library} PROPERTIES EXPORT_NAME ${library})
endforeach()

install(TARGETS quizmoor_skin_api quizmoor_gdiplus quizmoor_skin quizmoor_runtime quizmoor_resources
                quizmoor_skin_core quizmoor_skin_paint quizmoor_skin_controls quizmoor_skin_frame
                quizmoor_skin_trim
        EXPORT QuizmoorSkinTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# The manifest beside the headers: a program's .rc names it as "quizmoor/per_monitor_dpi.manifest",
# which windres finds on the include path Quizmoor::skin gives.
install(FILES ${PROJECT_SOURCE_DIR}/include/quizmoor/skin.h
              ${PROJECT_BINARY_DIR}/include/quizmoor/version.h
              ${PROJECT_SOURCE_DIR}/include/quizmoor/per_monitor_dpi.manifest
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quizmoor)
# The shipped skins, for LoadSkin: <prefix>/share/quizmoor/themes/<name>/<name>.json.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/themes/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quizmoor/themes)
install(EXPORT QuizmoorSkinTargets NAMESPACE Quizmoor:: DESTINATION ${quizmoor_package_dir})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/QuizmoorSkinConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/QuizmoorSkinConfig.cmake
                              INSTALL_DESTINATION ${quizmoor_package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuizmoorSkinConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuizmoorSkinConfig.cmake
              ${PROJECT_BINARY_DIR}/QuizmoorSkinConfigVersion.cmake
        DESTINATION ${quizmoor_package_dir})
