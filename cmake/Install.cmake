# Installs all that a caller needs: the header, the library and the CMake package.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_dir "${CMAKE_INSTALL_LIBDIR}/cmake/TolvenarApiV2")
set(version_file "${PROJECT_BINARY_DIR}/TolvenarApiV2ConfigVersion.cmake")

install(TARGETS TolvenarApiV2 EXPORT package
    FILE_SET HEADERS
    INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
install(EXPORT package
    FILE TolvenarApiV2Config.cmake
    NAMESPACE TolvenarApi::
    DESTINATION "${package_dir}")
write_basic_package_version_file("${version_file}" COMPATIBILITY SameMajorVersion)
install(FILES "${version_file}" DESTINATION "${package_dir}")

# Windows does not have MinGW's runtime. It stays in DLLs that the library shares with its caller,
# so that exceptions can cross between the two.
if(MINGW)
    foreach(name libstdc++-6 libgcc_s_dw2-1 libgcc_s_sjlj-1 libgcc_s_seh-1 libwinpthread-1)
        execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${name}.dll
            OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(IS_ABSOLUTE "${dll}") # A compiler has only one of the three libgcc.
            file(COPY "${dll}" DESTINATION "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
            install(FILES "${dll}" TYPE BIN)
        endif()
    endforeach()
endif()
