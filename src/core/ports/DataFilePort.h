#pragma once

#include "core/ports/OptionalPort.h"

namespace rollgrave::core {

class LevelRecords;

/// Asks the layers that read the data files whether a copy is fit to be read: a stored or downloaded table that its
/// reader cannot take is refused rather than adopted. While nothing implements it, every copy is taken.
class DataFilePort : public OptionalPort<DataFilePort> {
public:
    /// Why the content of "data.amf" or of a language cannot be read as the game reads it; empty when it can.
    virtual std::string problemInTable(std::string_view /*fileName*/, const Value& /*content*/) const { return {}; }
    /// Why the record of "levels.amf" under that id cannot be played; empty when it can.
    virtual std::string problemInLevel(int /*id*/, const Value& /*record*/) const { return {}; }
    /// Why a player could not go through the map of "data.amf", a design that `problemInTable` takes, over that level
    /// table; empty when every player can.
    virtual std::string problemInMap(const Value& /*design*/, const LevelRecords& /*levels*/) const { return {}; }
};

} // namespace rollgrave::core
