/*
 * Passes each call on to BaseTool with a key or alphabet looked up in Keys at that moment, so a
 * key replaced through Keys::set counts from the next call. The QB_ pair and the AES_ pair read
 * different entries of Keys, so a text must be decrypted by the partner of the function that
 * encrypted it.
 */
#include "app/KeyedCiphers.h"

#include "app/Keys.h"
#include "app/cipher/BaseTool.h"

namespace {

std::string defaultPassPhrase() {
    return Keys::getInstance().get("default_pass_phrase");
}

// Encoding and decoding must use the same mode, since the alphabet decides what each character
// stands for.
std::string alphabetOf(Base64Mode mode) {
    return mode == Base64Mode::Private ? Keys::getInstance().get("private_base64_alphabet")
                                       : std::string(BaseTool::kStandardAlphabet);
}

} // namespace

std::string QB_Encrypt(std::string_view text) {
    return BaseTool::AES_ecb128_encrypt(text, Keys::getInstance().networkPassPhrase());
}

std::string QB_Decrypt(std::string_view text) {
    return BaseTool::AES_ecb128_decrypt(text, Keys::getInstance().networkPassPhrase());
}

std::string AES_ecb128_encrypt(std::string_view text) {
    return BaseTool::AES_ecb128_encrypt(text, defaultPassPhrase());
}

std::string AES_ecb128_decrypt(std::string_view text) {
    return BaseTool::AES_ecb128_decrypt(text, defaultPassPhrase());
}

std::string Base64Encode(std::string_view data, Base64Mode mode) {
    return BaseTool::Base64Encode(data, alphabetOf(mode));
}

std::optional<std::string> Base64Decode(std::string_view text, Base64Mode mode) {
    return BaseTool::Base64Decode(text, alphabetOf(mode));
}
