#pragma once

#include <memory>
#include <string>

namespace rollgrave::social {

/// The base of all commands: something that the game wants from the social network, with its arguments.
/// What it does is up to the adapter, which picks its handler by the command's class.
class SocialAction {
public:
    explicit SocialAction(std::string name = {}) : name_(std::move(name)) {}
    virtual ~SocialAction() = default;

    /// A label for logs.
    const std::string& name() const { return name_; }
    virtual std::string toString() const { return "[SnAction] " + name_; }

private:
    std::string name_;
};

using SocialActionPtr = std::shared_ptr<SocialAction>;

} // namespace rollgrave::social
