#pragma once

#include "engine/base/Value.h"

namespace rollgrave::core {

class LoggedWindow;

/// Builds the parameters of an analytics event.
class ServerLogsParams {
public:
    /// The server expects named entries of an array, not an object.
    explicit ServerLogsParams(Value initial = Value::array()) : params_(std::move(initial)) {}
    static ServerLogsParams ofWindow(const LoggedWindow& window);

    ServerLogsParams& addWinToParams(const LoggedWindow& window);
    /// UTC minus local time, in minutes.
    ServerLogsParams& addLocalTime();
    ServerLogsParams& addItem(int itemId);
    /// How many of the item the player has.
    ServerLogsParams& addItemCount(int itemId);
    ServerLogsParams& addValue(std::string_view text);
    ServerLogsParams& addItems(const std::vector<int>& itemIds);
    /// The window and the level from which the player came to the bank.
    ServerLogsParams& addBankRef();

    const Value& getParams() const { return params_; }

private:
    ServerLogsParams& add(Key key, Value value);

    Value params_;
};

} // namespace rollgrave::core
