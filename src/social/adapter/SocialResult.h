/*
 * Holds one answer of varying kind in a variant, so that one callback type serves all commands.
 * The implicit constructors choose the alternative, and the getters return copies, falling back to
 * an empty value on a mismatch.
 */
#pragma once

#include "social/Profile.h"
#include "social/SocialError.h"

#include <functional>

namespace rollgrave::social {

/// The answer to a command: a plain value, a profile, a page or list of profiles, or albums.
/// Asking for what it does not hold gives the empty form of that.
class SocialResult {
public:
    // Holds an empty `Value`, the variant's first alternative.
    SocialResult() = default;
    template <std::convertible_to<Value> T>
    SocialResult(T value) : content_(Value(std::move(value))) {}
    SocialResult(Profile profile) : content_(std::move(profile)) {}
    // An empty optional becomes the default result, so `profile()` gives none again.
    SocialResult(const std::optional<Profile>& profile) : SocialResult(profile ? *profile : SocialResult()) {}
    SocialResult(Profiles page) : content_(std::move(page)) {}
    SocialResult(std::vector<Profile> users) : content_(std::move(users)) {}
    SocialResult(std::vector<Album> albums) : content_(std::move(albums)) {}

    Value value() const { return heldOrEmpty<Value>(); }
    std::optional<Profile> profile() const {
        return holds<Profile>() ? std::optional(heldOrEmpty<Profile>()) : std::nullopt;
    }
    Profiles profiles() const { return heldOrEmpty<Profiles>(); }
    std::vector<Profile> users() const { return heldOrEmpty<std::vector<Profile>>(); }
    std::vector<Album> albums() const { return heldOrEmpty<std::vector<Album>>(); }

    // Matches the exact alternative: an answer stored as `Profiles` gives an empty list from
    // `users()`.
    template <class T>
    bool holds() const {
        return std::holds_alternative<T>(content_);
    }
    // Only a plain value is judged by its content; an empty list of users or albums still counts
    // as true.
    bool truthy() const { return !holds<Value>() || std::get<Value>(content_).truthy(); }

private:
    template <class T>
    T heldOrEmpty() const {
        return holds<T>() ? std::get<T>(content_) : T();
    }

    std::variant<Value, Profile, Profiles, std::vector<Profile>, std::vector<Album>> content_;
};

using ResultCallback = std::function<void(const SocialResult& result)>;
using ErrorCallback = std::function<void(const SocialError& error)>;

} // namespace rollgrave::social
