# compile_in(target folder block...) builds stored blocks into a target. For folder/hole_table.bin
# the target can include "stored/hole_table.h", which defines the bytes as stored::holeTable.
function(compile_in target folder)
    set(script ${PROJECT_SOURCE_DIR}/cmake/bytes_to_header.cmake)
    target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated)
    foreach(block ${ARGN})
        set(input ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${block}.bin)
        set(header ${PROJECT_BINARY_DIR}/generated/stored/${block}.h)
        add_custom_command(
            OUTPUT ${header}
            COMMAND ${CMAKE_COMMAND} -Dinput=${input} -Dheader=${header} -P ${script}
            DEPENDS ${input} ${script})
        target_sources(${target} PRIVATE ${header})
    endforeach()
endfunction()

# The programs and the recorder find the archives beside themselves.
foreach(archive dulm.dta dulm2.dta dulm3.dta)
    foreach(folder bin tools)
        set(copy ${PROJECT_BINARY_DIR}/${folder}/${archive})
        add_custom_command(
            OUTPUT ${copy}
            COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/${archive} ${copy}
            DEPENDS ${PROJECT_SOURCE_DIR}/data/${archive})
        list(APPEND archive_copies ${copy})
    endforeach()
endforeach()
add_custom_target(archives DEPENDS ${archive_copies})

# add_program(name main library) joins a library to the window, as bin/name.
function(add_program name main library)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${library} window)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    add_dependencies(${name} archives)
endfunction()
