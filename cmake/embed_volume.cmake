# Links a file's bytes into a target as they lie in the file: a small assembler stub whose
# .incbin makes the assembler copy the file straight into read-only data. Nothing is generated
# from the bytes, so a build costs little more than copying them, whatever the file's size.
#
#   veltron_embed_volume(TARGET lib SYMBOL name FILE path [REPEAT n] [RESOURCE 1|2] [DEPENDS target...])
#
# defines, with C linkage, `const char name[]` (the file's bytes, n copies one after another)
# and `const unsigned long long name_size`. FILE may be made by a custom command; DEPENDS names
# the targets that make it when they belong to another folder. With RESOURCE, the bytes are a
# volume of that kind: tools/prebuild_catalogue makes their catalogue, which is linked in the
# same way as `name_catalogue` (with `name_catalogue_size`).
enable_language(ASM)

function(veltron_embed_bytes target symbol file repeat)
    set(SYMBOL ${symbol})
    set(FILE ${file})
    set(REPEAT ${repeat})
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${symbol}.s)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded_volume.s.in ${stub} @ONLY)
    target_sources(${target} PRIVATE ${stub})
    # The assembler reads the file, which no dependency scanner sees.
    set_source_files_properties(${stub} PROPERTIES OBJECT_DEPENDS ${file})
endfunction()

function(veltron_embed_volume)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;SYMBOL;FILE;REPEAT;RESOURCE" "DEPENDS")
    if(NOT arg_REPEAT)
        set(arg_REPEAT 1)
    endif()
    veltron_embed_bytes(${arg_TARGET} ${arg_SYMBOL} ${arg_FILE} ${arg_REPEAT})
    if(arg_RESOURCE)
        set(catalogue ${CMAKE_CURRENT_BINARY_DIR}/${arg_SYMBOL}.catalogue)
        add_custom_command(
            OUTPUT ${catalogue}
            COMMAND prebuild_catalogue ${arg_RESOURCE} ${arg_FILE} ${catalogue} ${arg_REPEAT}
            DEPENDS prebuild_catalogue ${arg_FILE} ${arg_DEPENDS}
            COMMENT "Cataloguing ${arg_SYMBOL}")
        veltron_embed_bytes(${arg_TARGET} ${arg_SYMBOL}_catalogue ${catalogue} 1)
    endif()
    if(arg_DEPENDS)
        add_dependencies(${arg_TARGET} ${arg_DEPENDS})
    endif()
endfunction()
