#pragma once

#include "engine/base/Json.h"
#include "engine/runtime/Runtime.h"
#include "social/adapter/PageBridge.h"

#include <map>

namespace rollgrave::test {

/// A hosting page that notes what the game calls, and calls back when the test says so.
class ScriptedPage final : public social::PageBridge {
public:
    /// Makes one the page of the run, which owns it.
    static ScriptedPage& provide(Value startParameters = Value::object()) {
        const auto page = std::make_shared<ScriptedPage>();
        page->parameters_ = std::move(startParameters);
        providePort<social::PageBridge>(page);
        return *page;
    }

    Value parameters() const override { return parameters_; }
    Value call(const std::string& function, const Value& arguments) override {
        calls.push_back(function + " " + toJson(arguments));
        if (onCall) {
            onCall(calls.back());
        }
        return {};
    }
    void addCallback(const std::string& name, PageCallback callback) override {
        callbacks_[name] = std::move(callback);
    }
    Bytes screenshot(int quality) override { return toBytes(std::to_string(quality)); }

    /// Throws when the game has no such callback.
    Value callGame(const std::string& name, const Value& arguments = Value::array()) {
        return callbacks_.at(name)(arguments);
    }

    std::vector<std::string> calls; ///< The function, a blank, and the arguments as JSON.
    std::function<void(const std::string& call)> onCall;

private:
    Value parameters_;
    std::map<std::string, PageCallback> callbacks_;
};

} // namespace rollgrave::test
