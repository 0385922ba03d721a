#pragma once

#include <string>
#include <string_view>

namespace rollgrave::core {

/// What a log shows in place of a secret.
constexpr std::string_view REDACTED = "***";

/// Whether a field of this name holds a credential: a key, token, secret, password, request signature or session
/// value, with which somebody else could act as the player. The action log leaves these out, but for what the server
/// is meant to learn from it.
bool isCredentialName(std::string_view name);

/// Whether a log hides the value of a field of this name: a credential, an e-mail address or a store's signature.
bool isSecretName(std::string_view name);

/// Has `redact` hide this value wherever it appears, also without its name. Values too short to tell from ordinary
/// text are ignored.
void rememberSecret(std::string_view value);

/// The text without its secrets: the values of secret fields (in URLs, JSON, object dumps and prose), e-mail
/// addresses and remembered values. Every line of every log passes through here.
std::string redact(std::string_view text);

} // namespace rollgrave::core
