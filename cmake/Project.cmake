# Shared build rules of the project.

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)

function(project_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Narrow literals of Windows code are code page 936; sources are UTF-8.
function(project_charset target)
  if(WIN32)
    target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=GBK)
  endif()
endfunction()

function(project_target target)
  project_warnings(${target})
  project_charset(${target})
  if(TARGET_NATIVE AND SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# A GoogleTest program; under Windows it runs through the Wine wrapper.
function(add_project_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  project_target(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()

# Puts a test program into a folder of its own under bin/ with copies of only
# the DLLs named: what it finds beside itself is what a host would.
function(run_test_in_own_folder name folder)
  set(dir ${CMAKE_BINARY_DIR}/bin/${folder})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${dir})
  set(files)
  foreach(dll ${ARGN})
    list(APPEND files $<TARGET_FILE:${dll}>)
  endforeach()
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${files} ${dir}/)
endfunction()

# .rc files are kept in UTF-8 and handed to windres as code page 936, so every
# text must exist in GBK (iconv fails the build otherwise).
function(add_gbk_resource target rcfile)
  get_filename_component(name ${rcfile} NAME)
  get_filename_component(dir ${rcfile} DIRECTORY)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}.gbk.rc)
  set(obj ${CMAKE_CURRENT_BINARY_DIR}/${name}.res.o)
  add_custom_command(OUTPUT ${obj}
    COMMAND iconv -f UTF-8 -t GBK ${CMAKE_CURRENT_SOURCE_DIR}/${rcfile} -o ${out}
    COMMAND ${CMAKE_RC_COMPILER} -c 936 -I ${CMAKE_CURRENT_SOURCE_DIR}/${dir} -I ${CMAKE_CURRENT_SOURCE_DIR}
            -O coff -i ${out} -o ${obj}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${rcfile}
    IMPLICIT_DEPENDS C ${CMAKE_CURRENT_SOURCE_DIR}/${rcfile}
    VERBATIM)
  target_sources(${target} PRIVATE ${obj})
endfunction()

# Checks the export directory of a DLL against a list of names, one a line
# (with the toolchain's objdump).
function(add_export_test name dll_target list_file)
  add_test(NAME ${name}
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-exports.sh ${CMAKE_OBJDUMP}
            $<TARGET_FILE:${dll_target}> ${list_file})
endfunction()

# The same check against the names of a .def file, so the .def stays the one
# list of a DLL's exports.
function(add_def_export_test name dll_target def_file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def_file})
  file(STRINGS ${def_file} export_names REGEX "^[A-Za-z_][A-Za-z0-9_]*$")
  list(REMOVE_ITEM export_names EXPORTS)
  list(JOIN export_names "\n" export_lines)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.txt)
  file(WRITE ${list_file} "${export_lines}\n")
  add_export_test(${name} ${dll_target} ${list_file})
endfunction()

# Checks that a DLL imports from one module exactly the listed names (or,
# given INCLUDES, at least them).
function(add_import_test name dll_target module list_file)
  add_test(NAME ${name}
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-imports.sh ${CMAKE_OBJDUMP}
            $<TARGET_FILE:${dll_target}> ${module} ${list_file} ${ARGN})
endfunction()

# Tests that drive windows share one X display and Wine's notion of the
# foreground window, so they run one at a time (beside the other tests).
function(mark_gui_tests)
  set_tests_properties(${ARGN} PROPERTIES LABELS gui RESOURCE_LOCK display)
endfunction()
