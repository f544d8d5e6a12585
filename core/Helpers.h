#pragma once
// Small shared helpers: the hexadecimal text codec of stored strings, the e-mail address test of
// the account forms, JSON-plus-hex conversion of records, and the development-mode flag.

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/JsonRecord.h"

class Helpers {
 public:
    // True in development builds, where the store keeps keys and values in the clear.
    static bool IsDev();

    // The UTF-8 bytes of the value as upper-case hexadecimal text, two characters a byte.
    static std::string Encryption(std::string_view value);
    // The inverse of Encryption; either letter case is accepted. A text that is not pairs of
    // hexadecimal digits decodes to "".
    static std::string Decryption(std::string_view value);
    // As Decryption, but tells a malformed text apart from the encoding of "".
    static std::optional<std::string> TryDecryption(std::string_view value);

    // The record's compact JSON text, hex-encoded outside development mode.
    template <lp::JsonRecordType Record>
    static std::string EncryptionObject(const Record& record) {
        const std::string json = lp::RecordToText(record);
        return IsDev() ? json : Encryption(json);
    }
    // The record from a text made by EncryptionObject; a text that does not parse gives none.
    template <lp::JsonRecordType Record>
    static std::optional<Record> DecryptionObject(std::string_view text) {
        if (IsDev()) return lp::ParseRecord<Record>(text);
        return lp::ParseRecord<Record>(Decryption(text));
    }

    // The whole text is an e-mail address by the login and registration forms' rule.
    static bool IsValidEmail(std::string_view email);
};
