#pragma once

#include <string>
#include <string_view>

namespace rollgrave::core {

/// What a log shows in place of a secret.
constexpr std::string_view REDACTED = "***";

/// Whether a field of this name holds a key, token, signature, session value or e-mail address. The action log
/// leaves such fields out as well, so that what is uploaded carries no credential either.
bool isSecretName(std::string_view name);

/// Has `redact` hide this value wherever it appears, also without its name. Values too short to tell from ordinary
/// text are ignored.
void rememberSecret(std::string_view value);

/// The text without its secrets: the values of secret fields (in URLs, JSON, object dumps and prose), e-mail
/// addresses and remembered values. Every line of every log passes through here.
std::string redact(std::string_view text);

} // namespace rollgrave::core
