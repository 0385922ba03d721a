#pragma once

#include "social/adapter/IAdapter.h"
#include "social/transport/AbstractServiceProvider.h"

namespace rollgrave::social {

/// The transport to the game server: adds the adapter's identity and signs the arguments.
class ServiceProvider final : public AbstractServiceProvider {
public:
    ServiceProvider(std::string domain, std::string mainEntryPoint, std::shared_ptr<const IAdapter> adapter,
                    std::string secret, int idleTimeout = 0, int badInternetTimeout = 0);

private:
    void addDefaultArguments(Value& getArgs) override;
    void addSignature(Value& getArgs) override;

    std::shared_ptr<const IAdapter> adapter_;
    std::string secret_;
};

} // namespace rollgrave::social
