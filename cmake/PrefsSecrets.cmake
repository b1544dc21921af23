# The secrets of the cipher on a production build's stored values. Data stored under other ones cannot be read. They
# reach the compiler in a generated header, so that they show up in no command line and no build log.

set(RAVELMOR_PREFS_PASSPHRASE "Qv7mLr2xKd" CACHE STRING "Pass phrase of the preferences cipher: 10 ASCII characters")
set(RAVELMOR_PREFS_IV "h4Tz9cWp" CACHE STRING "Vector of the preferences cipher: 8 ASCII characters")

# Checks a setting, and writes each of its bytes in `format`, where \\0 stands for the two hexadecimal digits.
function(ravelmor_encode_secret setting length format result)
    string(LENGTH "${${setting}}" actual)
    if(NOT actual EQUAL length OR NOT "${${setting}}" MATCHES "^[ -~]*$")
        message(FATAL_ERROR "${setting} must be exactly ${length} printable ASCII characters.")
    endif()
    string(HEX "${${setting}}" digits)
    string(REGEX REPLACE ".." "${format}" encoded ${digits})
    set(${result} "${encoded}" PARENT_SCOPE)
endfunction()

function(ravelmor_give_prefs_secrets source)
    ravelmor_encode_secret(RAVELMOR_PREFS_PASSPHRASE 10 "\\\\x\\0" passphrase)
    ravelmor_encode_secret(RAVELMOR_PREFS_IV 8 "0x\\0," vector)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/secrets/PrefsSecrets.h @ONLY CONTENT [[
#define RAVELMOR_PREFS_PASSPHRASE "@passphrase@"
#define RAVELMOR_PREFS_IV @vector@
]])
    set_source_files_properties(${source} PROPERTIES
        INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}/secrets
        SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
