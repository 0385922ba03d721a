#pragma once

#include "engine/base/Bytes.h"
#include "engine/runtime/Scope.h"

#include <optional>

namespace rollgrave::inline engine {

/// Loads an http(s) address, or a path relative to the application folder ("../swf/a.png?v=1" and "swf/a.png" are
/// the same file). A full path must lie inside the storage or the application folder. `done` runs on a later turn,
/// with nothing on failure, unless the scope has ended.
void fetchAsset(Scope& scope, const std::string& url, std::function<void(std::optional<Bytes>)> done);

/// The file name of an address without folder, extension and query.
std::string assetNameOf(std::string_view url);
/// In lower case and without the dot; empty when there is none.
std::string assetExtensionOf(std::string_view url);

} // namespace rollgrave::inline engine
