#pragma once

#include "engine/base/Value.h"

#include <any>

namespace rollgrave::inline engine {

class EventDispatcher;

/// Something that happened, named by a text. Richer events derive from it.
class Event {
public:
    /// The text of `type` must outlive the event; it is nearly always a constant.
    explicit Event(std::string_view type, Value data = {}, bool bubbles = false)
        : type_(type), data_(std::move(data)), bubbles_(bubbles) {}
    virtual ~Event() = default;

    std::string_view type() const { return type_; }
    const Value& data() const { return data_; }
    bool bubbles() const { return bubbles_; }
    /// The dispatcher on which the event started.
    EventDispatcher* target() const { return target_; }

    /// What a `Value` cannot carry, such as a pointer to a game object.
    Event& setPayload(std::any payload) {
        payload_ = std::move(payload);
        return *this;
    }
    /// The payload when it is exactly a `T`, else `T{}`.
    template <class T>
    T payload() const {
        const T* held = std::any_cast<T>(&payload_);
        return held ? *held : T{};
    }

    /// Keeps a bubbling event from the dispatchers further up.
    void stopPropagation() { propagationStopped_ = true; }
    /// Also keeps it from the remaining listeners here.
    void stopImmediatePropagation() { propagationStopped_ = immediatelyStopped_ = true; }
    bool isPropagationStopped() const { return propagationStopped_; }

    /// Tells the sender not to go on with what it does by default.
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    friend class EventDispatcher;

    std::string_view type_;
    Value data_;
    std::any payload_;
    EventDispatcher* target_ = nullptr;
    bool bubbles_;
    bool propagationStopped_ = false;
    bool immediatelyStopped_ = false;
    bool defaultPrevented_ = false;
};

} // namespace rollgrave::inline engine
