# The packaged config/keys.json. Each key is a CMake setting, such as TAMO_HANDSHAKE_KEY; the defaults serve only the
# local server.
set(keys "{}")
macro(tamo_key name default)
    string(TOUPPER TAMO_${name} setting)
    set(${setting} "${default}" CACHE STRING "\"${name}\" in keys.json")
    string(REGEX REPLACE "([\"\\])" "\\\\\\1" escaped "${${setting}}")
    string(JSON keys SET "${keys}" ${name} "\"${escaped}\"")
endmacro()

tamo_key(network_pass_phrase "local-practice-server-pass-phrase-001")
tamo_key(default_pass_phrase "practice")
tamo_key(private_base64_alphabet "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.")
tamo_key(handshake_key "00112233445566778899aabbccddeeff")
tamo_key(signature_word "practice")
tamo_key(analytics_app_token "localtoken00")
tamo_key(google_play_app_key "local-public-key")

set(TAMO_KEYS_FILE ${PROJECT_BINARY_DIR}/keys.json)
file(WRITE ${TAMO_KEYS_FILE} "${keys}\n")
