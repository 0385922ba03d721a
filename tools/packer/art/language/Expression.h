#pragma once

#include "packer/core/SourceError.h"

#include <functional>
#include <string_view>

namespace rollgrave::packer {

using VariableLookup = std::function<std::string(const std::string& name)>;

/// Works out what stands between braces in an art source: + - * / %, comparisons, brackets, variables, and the
/// functions sin and cos (of degrees), abs, floor, sqrt, min, max and rand(seed), which lies from 0 to 1.
double evaluate(const Place& place, std::string_view expression, const VariableLookup& lookup);

} // namespace rollgrave::packer
