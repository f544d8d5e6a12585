#pragma once
// Secrets in log lines: the player's uid (the credential that every request carries), e-mail
// addresses and push tokens appear in the log only shortened or masked, so a log file handed on
// with a bug report does not hand on the account.

#include <string>
#include <string_view>

#include "platform/services/JsonRecord.h"

namespace lp {

// The first 4 characters and "...": enough to tell two apart, too little to use.
std::string ShortSecret(std::string_view secret);

// The first character of the name, "***" and the domain: "a***@example.com". Text without an "@"
// becomes "***"; an empty text stays empty.
std::string MaskedEmail(std::string_view email);

// The values of the secret fields, at any depth: "uid" and "fcm_token" shortened, "email" masked,
// "pwd" hidden whole.
void MaskSecretFields(OrderedJson& json);

// A record's JSON text for a log line, its secret fields masked.
template <JsonRecordType T>
std::string MaskedRecordText(const T& record) {
    OrderedJson json = WriteRecord(record);
    MaskSecretFields(json);
    return json.dump();
}

}  // namespace lp
