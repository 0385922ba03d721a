#pragma once

#include <string>
#include <vector>

namespace rollgrave::core {

/// Shows lines of diagnostic text.
class IInfoPrinter {
public:
    virtual ~IInfoPrinter() = default;

    virtual void printInfo(const std::vector<std::string>& lines) = 0;
};

} // namespace rollgrave::core
