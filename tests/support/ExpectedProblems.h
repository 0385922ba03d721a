#pragma once

#include "host/headless/HeadlessHost.h"

#include <initializer_list>
#include <string_view>

namespace rollgrave::test {

/// For a test that provokes warnings or errors on purpose: takes what the host has recorded so far, and fails unless
/// every line holds one of `expected` and every one of `expected` is in some line. Repeats are allowed.
void expectProblems(host::HeadlessHost& host, std::initializer_list<std::string_view> expected);

} // namespace rollgrave::test
