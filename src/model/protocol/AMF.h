#pragma once

#include "model/Callbacks.h"

#include <string_view>

namespace rollgrave::model {

/// The answer reader: decodes an answer and applies the keys that any answer may carry.
namespace AMF {

/// Takes the bytes of the remote server or the object of the on-device one. Gives the answer object, or
/// {error: "read error"} or {error: "app version error"}. The answer's "tm" sets the game's time, but for the remote
/// server's answers in a phone build, where the server on the device keeps the time.
Value read(const Value& data, bool changeUserData = true);
/// The same, but an answer that came as an object is read where it stands rather than copied, which for the answer of
/// "info" would be the whole design's shop and bank again: `kept` holds any other answer that it gives.
const Value& readInPlace(const Value& data, Value& kept, bool changeUserData = true);

/// A query callback that reads the answer and then calls `done`, whatever the answer says.
AnswerCallback readThen(Callback done = {});
/// The same, but an answer with "error" does not call `done`.
AnswerCallback readIfAccepted(Callback done);
/// A query callback that reads the answer and hands the result on.
AnswerCallback readInto(AnswerCallback callback);

/// Whether the answer's "rs" is 1.
bool isSuccess(const Value& answer);

/// Compares dotted versions part by part; a missing part counts as 0.
bool isOlderVersion(std::string_view version, std::string_view than);

} // namespace AMF

} // namespace rollgrave::model
