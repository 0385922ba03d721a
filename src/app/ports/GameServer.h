#pragma once

#include "core/ports/ServerPort.h"

namespace rollgrave::app {

/// Sends the core's queries through the social layer.
class GameServer final : public core::ServerPort {
public:
    std::string domain() const override;
    std::string uid() const override;
    Promise onConnect() override;
    void online() override;
    void flashLogs(std::string_view action, const Value& data) override;
    Promise requestUpdate(int group, Bytes body) override;
};

} // namespace rollgrave::app
