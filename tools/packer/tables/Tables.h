#pragma once

#include "engine/base/Value.h"
#include "packer/core/Step.h"

namespace rollgrave::packer {

/// The object of "data.amf", from the table files that `read` gives the text of. Fails on the first broken row.
Value compileDesignTables(const std::function<std::string(const std::string& file)>& read);

/// Packs "tables/*.table" into "data.amf".
void planTables(Plan& plan);

} // namespace rollgrave::packer
