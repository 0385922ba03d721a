#pragma once

#include "core/ports/DataFilePort.h"

namespace rollgrave::app {

/// Reads a data file as the game will: the design by the rules that the packer applies, a level by the level reader.
class DataFileChecks final : public core::DataFilePort {
public:
    std::string problemInTable(std::string_view fileName, const Value& content) const override;
    std::string problemInLevel(const Value& record) const override;
};

} // namespace rollgrave::app
