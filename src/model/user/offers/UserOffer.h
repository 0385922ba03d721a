#pragma once

#include "model/Callbacks.h"
#include "model/user/offers/IOfferIconTimerData.h"
#include "model/user/offers/UserOfferType.h"

#include <cstdint>
#include <cstdlib>

namespace rollgrave::core {
class ResourcePack;
} // namespace rollgrave::core

namespace rollgrave::model {

/// One of the player's time-limited offers, fed from the flat "name:id" keys of an answer's "action" object.
class UserOffer : public IOfferIconTimerData, public std::enable_shared_from_this<UserOffer> {
public:
    /// An offer of the class that the type names.
    static std::shared_ptr<UserOffer> of(int id, const UserOfferType& type);

    virtual void update(const Value& action);

    /// A negative id stands for the same offer without an end.
    int getId() const { return id_; }
    /// The id of the design row.
    int getDesignId() const { return std::abs(id_); }
    void setId(int id) { id_ = id; }
    const UserOfferType& getType() const { return type_; }
    std::int64_t getTimeEnd() const { return timeEnd_; }
    int getTimeLeft() const override;
    bool isAvailable() const { return getTimeLeft() > 0 && !removed_; }
    bool isAvailableByLevel() const;
    bool isRemoved() const { return removed_; }
    void setRemoved() { removed_ = true; }

    virtual bool needToShowWhenNew() const { return true; }
    virtual bool needToShowOnStart() const { return false; }
    virtual bool needToShowInPanel() const { return true; }

    std::string getName() const;
    std::string getDescription() const { return text("offer_desc_"); }
    std::string getRollbackDescription() const { return text("offer_rollback_desc_"); }
    std::string getCollectDescription() const { return text("offer_collect_desc_"); }

    /// The icon's frame at once, with the offer's animation in it when that has loaded.
    ClipPtr getIcon() override;
    /// The pack shared by all offers of the type; null for a type that needs no files.
    std::shared_ptr<core::ResourcePack> getResourcePack() const;
    /// Loads the pack, then calls back; at once when there is none.
    void whenLoad(Callback callback) const;

protected:
    UserOffer(int id, const UserOfferType& type) : id_(id), type_(type) {}

    /// The armature of the icon.
    virtual std::string getIconName() const;
    /// The skeletal set in the type's folder; empty when the offer has no files of its own.
    virtual std::string getAnimName() const { return {}; }

    /// This offer's value of the flat key with that name.
    const Value& field(const Value& action, std::string_view name) const;
    /// The text of `ownKey`, or of `typePrefix` and the type's code when the language has no such key.
    std::string text(const std::string& ownKey, const std::string& typePrefix) const;

private:
    std::string text(const std::string& prefix) const;

    int id_;
    const UserOfferType& type_;
    std::int64_t timeEnd_ = NO_COUNTDOWN;
    bool removed_ = false;
};

using UserOfferPtr = std::shared_ptr<UserOffer>;

} // namespace rollgrave::model
