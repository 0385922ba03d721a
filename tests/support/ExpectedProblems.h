#pragma once

#include "host/headless/HeadlessHost.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rollgrave::test {

/// For a test that provokes warnings or errors on purpose: takes what the host has recorded so far, and fails unless
/// every line holds one of `expected` and every one of `expected` is in some line. Repeats are allowed.
void expectProblems(host::HeadlessHost& host, std::initializer_list<std::string_view> expected);
/// The same, for problems that a test has taken and sorted itself.
void expectProblems(const std::vector<std::string>& problems, std::initializer_list<std::string_view> expected);

} // namespace rollgrave::test
