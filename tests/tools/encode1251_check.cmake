# The encoder over inputs larger than the megabyte it reads at a time: the output is the whole
# volume, and an error names the line and column in the whole file, also on a line that
# straddles a chunk's end.  cmake -DENCODER=... -DDIR=... -P encode1251_check.cmake
string(REPEAT "строка\n" 200000 lines)          # 2.6 MB, lines crossing each chunk's end
string(REPEAT "a" 1048586 long)                 # one line past the first chunk
string(ASCII 255 stray)                         # a byte that starts no UTF-8 sequence

function(check name text expected_status expected_message expected_size)
    file(WRITE ${DIR}/${name}.txt "${text}")
    execute_process(COMMAND ${ENCODER} ${DIR}/${name}.txt ${DIR}/${name}.1251
                    RESULT_VARIABLE status ERROR_VARIABLE message)
    if(NOT status EQUAL expected_status OR NOT message STREQUAL expected_message)
        message(FATAL_ERROR "${name}: status ${status}, message '${message}', expected ${expected_status} '${expected_message}'")
    endif()
    if(expected_status EQUAL 0)
        file(SIZE ${DIR}/${name}.1251 size)
        if(NOT size EQUAL expected_size)
            message(FATAL_ERROR "${name}: ${size} bytes, expected ${expected_size}")
        endif()
    endif()
endfunction()

check(clean "${lines}last line without a break" 0 "" 1400025)
check(late_error "${lines}ab→\n" 1 "${DIR}/late_error.txt:200001:3: error: U+2192 has no code page 1251 form\n" 0)
check(straddling "x\n${long}→\n" 1 "${DIR}/straddling.txt:2:1048587: error: U+2192 has no code page 1251 form\n" 0)
check(bad_utf8_at_end "${lines}${stray}" 1 "${DIR}/bad_utf8_at_end.txt:200001:1: error: invalid UTF-8\n" 0)
