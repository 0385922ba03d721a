#pragma once

#include "engine/base/Bytes.h"

#include <string>

namespace rollgrave::inline engine {

/// The host's way to hand a file to the user.
class SaveDialog {
public:
    virtual ~SaveDialog() = default;

    /// Gives the place where the file now is. Throws `std::runtime_error` when it could not be saved.
    virtual std::string save(std::string_view proposedName, ByteView content) = 0;
};

} // namespace rollgrave::inline engine
