# Links a file's bytes into a target as they lie in the file: a small assembler stub whose
# .incbin makes the assembler copy the file straight into read-only data. Nothing is generated
# from the bytes, so a build costs little more than copying them, whatever the file's size.
#
#   veltron_embed_volume(TARGET lib SYMBOL name FILE path [REPEAT n] [DEPENDS target...])
#
# defines, with C linkage, `const char name[]` (the file's bytes, n copies one after another)
# and `const unsigned long long name_size`. FILE may be made by a custom command; DEPENDS names
# the targets that make it when they belong to another folder.
enable_language(ASM)

function(veltron_embed_volume)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;SYMBOL;FILE;REPEAT" "DEPENDS")
    if(NOT arg_REPEAT)
        set(arg_REPEAT 1)
    endif()
    set(SYMBOL ${arg_SYMBOL})
    set(FILE ${arg_FILE})
    set(REPEAT ${arg_REPEAT})
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${arg_SYMBOL}.s)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded_volume.s.in ${stub} @ONLY)
    target_sources(${arg_TARGET} PRIVATE ${stub})
    # The assembler reads the file, which no dependency scanner sees.
    set_source_files_properties(${stub} PROPERTIES OBJECT_DEPENDS ${arg_FILE})
    if(arg_DEPENDS)
        add_dependencies(${arg_TARGET} ${arg_DEPENDS})
    endif()
endfunction()
