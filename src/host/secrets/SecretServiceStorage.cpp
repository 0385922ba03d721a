#include "host/secrets/SecretServiceStorage.h"

#include "engine/base/Encoding.h"
#include "engine/runtime/Runtime.h"

#include <filesystem>
#include <libsecret/secret.h>

namespace rollgrave::host {

namespace {

constexpr auto PATIENCE_AT_EXIT = std::chrono::seconds(2);

constexpr SecretSchema RECORD_SCHEMA{
    "org.rollgrave.Record",
    SECRET_SCHEMA_NONE,
    {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"record", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

void throwOnError(const GError* error) {
    if (error) {
        throw StorageError(error->message);
    }
}

} // namespace

/// The blocking calls, which throw `StorageError`. Secrets are texts to the service, so a record is kept in Base64.
class SecretServiceStorage::Keyring {
public:
    explicit Keyring(std::string folder) : folder_(std::move(folder)) {}
    ~Keyring() { g_object_unref(cancellable_); }

    /// Searches, because a plain lookup takes a record that stays locked for a missing one.
    Value read(const std::string& name) const {
        const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
        g_autoptr(GError) error = nullptr;
        GList* found =
            secret_service_search_sync(nullptr, &RECORD_SCHEMA, attributesOf(name).get(), flags, cancellable_, &error);
        throwOnError(error);
        if (!found) {
            return nullptr;
        }
        g_autoptr(SecretValue) secret = secret_item_get_secret(static_cast<SecretItem*>(found->data));
        g_list_free_full(found, g_object_unref);
        if (!secret) {
            throw StorageError("the keyring is locked");
        }
        gsize length = 0;
        const gchar* text = secret_value_get(secret, &length);
        return decodeBase64({text, length});
    }

    Value write(const std::string& name, const Bytes& content) const {
        g_autoptr(GError) error = nullptr;
        const bool stored = secret_password_storev_sync(&RECORD_SCHEMA, attributesOf(name).get(),
                                                        SECRET_COLLECTION_DEFAULT, ("Rollgrave " + name).c_str(),
                                                        encodeBase64(content).c_str(), cancellable_, &error);
        throwOnError(error);
        if (!stored) {
            throw StorageError("the keyring did not take the record");
        }
        return {};
    }

    Value remove(const std::string& name) const {
        g_autoptr(GError) error = nullptr;
        secret_password_clearv_sync(&RECORD_SCHEMA, attributesOf(name).get(), cancellable_, &error);
        throwOnError(error);
        return {};
    }

    void cancel() const { g_cancellable_cancel(cancellable_); }

private:
    std::shared_ptr<GHashTable> attributesOf(const std::string& name) const {
        return {secret_attributes_build(&RECORD_SCHEMA, "folder", folder_.c_str(), "record", name.c_str(), nullptr),
                g_hash_table_unref};
    }

    std::string folder_;
    GCancellable* cancellable_ = g_cancellable_new();
};

SecretServiceStorage::SecretServiceStorage(const std::string& storageFolder)
    : keyring_(std::make_unique<Keyring>(std::filesystem::weakly_canonical(storageFolder))) {}

SecretServiceStorage::~SecretServiceStorage() {
    if (!operations_.empty()) {
        operations_.back().outcome.wait_for(PATIENCE_AT_EXIT);
        keyring_->cancel();
        operations_.back().outcome.wait();
    }
}

Promise SecretServiceStorage::read(const std::string& name) {
    return run([this, name] { return keyring_->read(name); });
}

Promise SecretServiceStorage::write(const std::string& name, const Bytes& content) {
    return run([this, name, content] { return keyring_->write(name, content); });
}

Promise SecretServiceStorage::remove(const std::string& name) {
    return run([this, name] { return keyring_->remove(name); });
}

Promise SecretServiceStorage::run(std::function<Value()> work) {
    std::shared_future<Value> earlier;
    if (operations_.empty()) {
        polling_.setInterval(Runtime::TICK_SECONDS, [this] { settleFinished(); });
    } else {
        earlier = operations_.back().outcome;
    }
    operations_.push_back({std::async(std::launch::async, [earlier, work = std::move(work)] {
        if (earlier.valid()) {
            earlier.wait();
        }
        return work();
    })});
    return operations_.back().settled.promise();
}

void SecretServiceStorage::settleFinished() {
    for (; !operations_.empty(); operations_.pop_front()) {
        const auto& [outcome, settled] = operations_.front();
        if (outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return;
        }
        try {
            settled.resolve(outcome.get());
        } catch (const StorageError& error) {
            settled.reject(error.what());
        }
    }
    polling_.clear();
}

} // namespace rollgrave::host
