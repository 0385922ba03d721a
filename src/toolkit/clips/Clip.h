#pragma once

#include "toolkit/clips/ClipCommon.h"
#include "toolkit/clips/ClipText.h"

#include <any>
#include <map>

namespace rollgrave::toolkit {

class ButtonClipOver;
class Clip;
class ClipAnim;

using ClipPtr = std::shared_ptr<Clip>;
using ClipAnimPtr = std::shared_ptr<ClipAnim>;

/// A clip whose parts are reached by name; the base of every screen, window, panel and field object.
///
///     content.setText("item_0.btn_buy.text", price);
///     content.clip("item_0.icon").addChild(icon);
///     if (Clip* panel = content.find("money_panel")) ...
///
/// A path is names joined by ".". A lookup that gives a reference throws `std::runtime_error` when the part is missing
/// or of another kind, and says which parts there are.
class Clip : public ClipCommon {
public:
    Clip& clip(std::string_view path) const { return get<Clip>(path); }
    ButtonClipOver& button(std::string_view path) const;
    ClipText& text(std::string_view path) const { return get<ClipText>(path); }
    ClipAnim& anim(std::string_view path) const;
    /// A part of any kind, such as an image.
    DisplayObject& part(std::string_view path) const;
    template <class T>
    T& get(std::string_view path) const {
        DisplayObject& found = part(path);
        T* typed = dynamic_cast<T*>(&found);
        if (!typed) {
            failKind(path, typeid(found), typeid(T));
        }
        return *typed;
    }

    /// For optional parts: null when it is missing or no `T`.
    template <class T = Clip>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(findPart(path));
    }
    bool has(std::string_view path) const { return findPart(path) != nullptr; }

    /// Shows a text or number in the text part at `path`.
    void setText(std::string_view path, const Value& value) const;

    /// Gives a node a name here, without adding it as a child. Null frees the name.
    void setPart(const std::string& name, DisplayObjectPtr node);

    /// Anything else that a caller wants to keep with the clip.
    void setValue(const std::string& name, std::any value) { values_[name] = std::move(value); }
    /// Nothing unless exactly a `T` is stored under the name.
    template <class T>
    std::optional<T> value(std::string_view name) const {
        const auto found = values_.find(name);
        const T* held = found == values_.end() ? nullptr : std::any_cast<T>(&found->second);
        return held ? std::optional<T>(*held) : std::nullopt;
    }

    /// The symbol that it was built from, for error messages.
    void setSymbolName(std::string name) { symbolName_ = std::move(name); }

protected:
    void clearNames();

private:
    DisplayObject* findPart(std::string_view path) const;
    std::string describe() const;
    [[noreturn]] void failKind(std::string_view path, const std::type_info& found, const std::type_info& wanted) const;

    std::map<std::string, DisplayObjectPtr, std::less<>> parts_;
    std::map<std::string, std::any, std::less<>> values_;
    std::string symbolName_;
};

} // namespace rollgrave::toolkit
