#pragma once

#include "packer/core/SourceError.h"

#include <map>
#include <vector>

namespace rollgrave::packer {

/// Things that art files declare by name and share with each other. Several files may use one name: a file sees
/// its own, else its folder's, else the kit's, else the only other one.
template <class T>
class Names {
public:
    void declare(const std::string& name, const std::string& file, const Place& place, T value) {
        std::vector<Entry>& entries = entries_[name];
        for (const Entry& entry : entries) {
            if (entry.file == file) {
                fail(place, "'{}' is already declared at {}", name, entry.place.toString());
            }
        }
        entries.push_back({file, place, std::move(value)});
    }

    /// What `name` means in `file`, or null. Fails at `place` when two declarations are equally near.
    const T* find(const std::string& name, const std::string& file, const Place& place) const {
        const auto found = entries_.find(name);
        if (found == entries_.end()) {
            return nullptr;
        }
        const Entry* nearest = nullptr;
        const Entry* rival = nullptr;
        for (const Entry& entry : found->second) {
            if (!nearest || distance(entry.file, file) < distance(nearest->file, file)) {
                nearest = &entry;
                rival = nullptr;
            } else if (distance(entry.file, file) == distance(nearest->file, file)) {
                rival = &entry;
            }
        }
        if (rival) {
            fail(place, "'{}' is declared both at {} and at {}", name, nearest->place.toString(),
                 rival->place.toString());
        }
        return &nearest->value;
    }

    template <class Visit>
    void forEach(Visit visit) const {
        for (const auto& [name, entries] : entries_) {
            for (const Entry& entry : entries) {
                visit(entry.value);
            }
        }
    }

private:
    struct Entry {
        std::string file;
        Place place;
        T value;
    };

    static int distance(std::string_view declaring, std::string_view asking) {
        if (declaring == asking) {
            return 0;
        }
        if (declaring.substr(0, declaring.rfind('/')) == asking.substr(0, asking.rfind('/'))) {
            return 1;
        }
        return declaring.starts_with("art/kit/") ? 2 : 3;
    }

    std::map<std::string, std::vector<Entry>> entries_;
};

} // namespace rollgrave::packer
