#pragma once

#include "engine/runtime/ProtectedStorage.h"
#include "engine/runtime/Scope.h"

#include <deque>
#include <future>

namespace rollgrave::host {

/// Protected storage in the desktop's secret service, which is first contacted by the first operation. That service may
/// wait for the player to unlock it, so each operation runs on a thread of its own.
class SecretServiceStorage final : public ProtectedStorage {
public:
    /// The records of one storage folder are kept apart from those of any other.
    explicit SecretServiceStorage(const std::string& storageFolder);
    /// Gives the operations under way a moment to finish, then cancels them.
    ~SecretServiceStorage() override;

    Promise read(const std::string& name) override;
    Promise write(const std::string& name, const Bytes& content) override;
    Promise remove(const std::string& name) override;

private:
    class Keyring;
    struct Operation {
        std::shared_future<Value> outcome;
        Deferred settled;
    };

    Promise run(std::function<Value()> work);
    void settleFinished();

    std::unique_ptr<Keyring> keyring_;
    std::deque<Operation> operations_; ///< Oldest first.
    Scope polling_;
};

} // namespace rollgrave::host
