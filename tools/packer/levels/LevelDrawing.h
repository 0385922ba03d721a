#pragma once

#include "gameplay/level/LevelRecord.h"
#include "packer/core/SourceText.h"

#include <map>

namespace rollgrave::packer {

struct Glyph;

/// One level as its source draws it: a heading, and the rows under it. docs/levels.md describes the format.
class LevelDrawing {
public:
    /// Fails on whatever cannot be read; whether the level is sound is for the game's rules to say.
    explicit LevelDrawing(const Line& heading);

    int id() const { return id_; }
    const gameplay::LevelRecord& record() const { return record_; }
    /// The line that draws the cell, or the heading.
    Place placeOf(std::optional<gameplay::Cell> cell = {}) const;
    /// Its record in "levels.amf".
    Value toValue() const;

private:
    void readOption(const std::string& word);
    void readRows();
    void readObject(gameplay::Cell anchor, std::vector<std::string>& unread);
    int countOf(const Glyph& glyph) const;

    Line heading_;
    int id_;
    int balls_ = 0;
    double life_ = 1;
    int gap_ = 3;
    std::vector<int> stars_;
    std::map<char, int> amounts_;
    gameplay::LevelRecord record_{0, 0};
};

} // namespace rollgrave::packer
