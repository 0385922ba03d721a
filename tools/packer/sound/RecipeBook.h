#pragma once

#include "packer/core/SourceText.h"
#include "packer/sound/Recipe.h"

#include <map>

namespace rollgrave::packer {

/// Reads ".sounds" files. Voices and phrases serve everything that is read after them.
class RecipeBook {
public:
    void read(const std::vector<Line>& outline);

    const std::vector<Recipe>& recipes() const { return recipes_; }

private:
    void readVoice(const Line& line);
    void readSound(const Line& line);
    Track readTrack(const Line& line) const;
    /// One word per step, with phrases and repeats written out.
    std::vector<std::string> expand(const Place& place, std::string_view notes) const;

    std::map<std::string, std::shared_ptr<const Voice>> voices_;
    std::map<std::string, std::vector<std::string>> phrases_;
    std::vector<Recipe> recipes_;
};

} // namespace rollgrave::packer
