#pragma once

#include "core/ports/DataFilePort.h"
#include "engine/base/Bytes.h"

namespace rollgrave::app {

/// Reads a data file as the game will, and refuses only what it could not play: a design by what the game looks up in
/// it, a level by what the field builds, a language by the texts that the game shows.
class DataFileChecks final : public core::DataFilePort {
public:
    std::string problemInTable(std::string_view fileName, const Value& content) const override;
    std::string problemInLevel(int id, const Value& record) const override;
    std::string problemInMap(const Value& design, const core::LevelRecords& levels) const override;

    /// Each is empty when the game can take the file as it stands.
    static std::string problemInDesign(const Value& design);
    static std::string problemInLevelRecord(int id, const Value& record);
    /// `shipped` is the table of the same language that came with the build: each of its keys needs a text, which
    /// is measured where the windows draw that key in this language.
    static std::string problemInTexts(std::string_view language, const Value& texts, const Value& shipped);
    /// The encoded file, as it is stored or downloaded.
    static std::string problemInFile(std::string_view fileName, ByteView bytes, const Value& shipped = {});
};

} // namespace rollgrave::app
