/*
 * Resolves dotted paths to named parts and words the errors when that fails. findPart walks a path
 * from its first name inwards and gives null for a gap, on which find and has rely. part adds the
 * throwing, and the typed getters go through it before they check the kind. Names live in parts_,
 * apart from the child list, so setPart and clearNames leave the display tree alone.
 */
#include "toolkit/clips/Clip.h"

#include "engine/runtime/Runtime.h"
#include "toolkit/anim/ClipAnim.h"
#include "toolkit/clips/ButtonClip.h"
#include "toolkit/text/TextEmbeding.h"

#include <cxxabi.h>
#include <fmt/format.h>

namespace rollgrave::toolkit {
namespace {

std::string classNameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> spelt(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
    const std::string qualified = spelt ? spelt.get() : type.name();
    // rollgrave::toolkit::ClipText is cut to ClipText; a name without a colon stays whole, because
    // npos + 1 wraps round to 0.
    return qualified.substr(qualified.rfind(':') + 1);
}

} // namespace

ButtonClipOver& Clip::button(std::string_view path) const {
    return get<ButtonClipOver>(path);
}

ClipAnim& Clip::anim(std::string_view path) const {
    return get<ClipAnim>(path);
}

DisplayObject& Clip::part(std::string_view path) const {
    if (DisplayObject* found = findPart(path)) {
        return *found;
    }
    const std::size_t dot = path.rfind('.');
    // For a.b.c this looks up a.b, which throws its own error when it is missing, so the message
    // lists the parts of the deepest clip that exists.
    const Clip& holder = dot == path.npos ? *this : clip(path.substr(0, dot));
    throw std::runtime_error(fmt::format("{} has no part \"{}\"; there are: {}", describe(), path,
                                         fmt::join(holder.parts_ | std::views::keys, ", ")));
}

DisplayObject* Clip::findPart(std::string_view path) const {
    const std::size_t dot = path.find('.');
    const auto found = parts_.find(path.substr(0, dot));
    if (found == parts_.end()) {
        return nullptr;
    }
    if (dot == path.npos) {
        return found->second.get();
    }
    const auto* holder = dynamic_cast<const Clip*>(found->second.get());
    return holder ? holder->findPart(path.substr(dot + 1)) : nullptr;
}

void Clip::setText(std::string_view path, const Value& value) const {
    TextEmbeding::common(text(path), value);
}

void Clip::setPart(const std::string& name, DisplayObjectPtr node) {
    if (node) {
        parts_[name] = std::move(node);
    } else {
        // Erased instead of stored as null, so that a name in parts_ always has a node.
        parts_.erase(name);
    }
}

void Clip::clearNames() {
    parts_.clear();
    values_.clear();
}

std::string Clip::describe() const {
    return symbolName_.empty() ? fmt::format("clip \"{}\"", toString()) : fmt::format("symbol \"{}\"", symbolName_);
}

void Clip::failKind(std::string_view path, const std::type_info& found, const std::type_info& wanted) const {
    throw std::runtime_error(
        fmt::format("part \"{}\" of {} is a {}, not a {}", path, describe(), classNameOf(found), classNameOf(wanted)));
}

} // namespace rollgrave::toolkit
