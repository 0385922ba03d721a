#pragma once

#include "packer/art/language/Names.h"
#include "packer/core/SourceText.h"

namespace rollgrave::packer {

/// The variables that one line of an art source can see, and their substitution into its words.
class Variables {
public:
    /// The variable behind "$*": the words of a call that no parameter took.
    static constexpr const char* REST = "*";

    explicit Variables(const Names<std::string>& shared) : shared_(&shared) {}

    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }

    /// The line's words with every $name and {expression} replaced. A value of several words gives several.
    std::vector<std::string> substitute(const Line& line, const Place& place) const;
    std::string substitute(const std::string& word, const std::string& file, const Place& place) const;

private:
    std::string get(const std::string& name, const std::string& file, const Place& place) const;

    const Names<std::string>* shared_;
    std::map<std::string, std::string> values_;
};

} // namespace rollgrave::packer
