#pragma once

#include "engine/base/Value.h"

namespace rollgrave::social {

/// One user, as an adapter reports them.
class Profile {
public:
    static constexpr std::string_view GENDER_MALE = "male";
    static constexpr std::string_view GENDER_FEMALE = "female";
    static constexpr std::string_view GENDER_UNKNOWN = "unknown";

    struct Fields {
        std::string uid;
        std::string fname;
        std::string sname;
        std::string gender; ///< Empty stands for `GENDER_UNKNOWN`.
        std::string url;    ///< The user's page on the network.
        std::string photo;  ///< The middle size.
        std::string photoBig;
        std::string photoSmall;
        std::optional<std::string> lang;
        std::optional<std::string> email;
        std::string bday; ///< In the network's own format.
        std::string thirdPartyId;
        Value currency;       ///< {"user_currency", "usd_exchange_inverse"}, or none.
        bool fbPromo = false; ///< Eligible for a payment promotion.
        std::string snUid;    ///< The network's own id, where `uid` holds another.
    };

    Profile() : Profile(Fields()) {}
    /// `Profile({.uid = "7", .fname = "Ada"})`.
    explicit Profile(Fields fields);

    const std::string& uid() const { return fields_.uid; }
    const std::string& fname() const { return fields_.fname; }
    const std::string& sname() const { return fields_.sname; }
    const std::string& gender() const { return fields_.gender; }
    const std::string& url() const { return fields_.url; }
    const std::string& photo() const { return fields_.photo; }
    /// These two fall back to `photo`.
    const std::string& photoBig() const { return fields_.photoBig.empty() ? photo() : fields_.photoBig; }
    const std::string& photoSmall() const { return fields_.photoSmall.empty() ? photo() : fields_.photoSmall; }
    const std::optional<std::string>& lang() const { return fields_.lang; }
    const std::optional<std::string>& email() const { return fields_.email; }
    const std::string& bday() const { return fields_.bday; }
    const std::string& thirdPartyId() const { return fields_.thirdPartyId; }
    bool fbPromo() const { return fields_.fbPromo; }
    const std::string& snUid() const { return fields_.snUid; }
    const std::optional<std::string>& servUid() const { return servUid_; }

    const Value& currency() const { return fields_.currency; }
    /// "USD" without a currency object; none when that object names no currency.
    std::optional<std::string> currencyName() const;
    /// 1 without a currency object; NaN when that object has no rate.
    double currencyExchange() const;

    void setUid(std::string uid) { fields_.uid = std::move(uid); }
    void setFName(std::string name) { fields_.fname = std::move(name); }
    void setLName(std::string name) { fields_.sname = std::move(name); }
    void setGender(std::string gender) { fields_.gender = std::move(gender); }
    void setBday(std::string bday) { fields_.bday = std::move(bday); }
    void setPhoto(std::string address) { fields_.photo = std::move(address); }
    void setPhotoSmall(std::string address) { fields_.photoSmall = std::move(address); }
    void setCurrency(Value currency) { fields_.currency = std::move(currency); }
    void setFbPromo(bool eligible) { fields_.fbPromo = eligible; }
    void setSNuid(std::string uid) { fields_.snUid = std::move(uid); }
    void setServUid(std::string uid) { servUid_ = std::move(uid); }

private:
    Fields fields_;
    std::optional<std::string> servUid_;
};

/// One page of users.
struct Profiles {
    std::vector<Profile> page;
    bool hasNextPage = false;
};

/// A photo album on a web portal.
struct Album {
    std::string id;
    std::string name;

    std::string toString() const;
};

} // namespace rollgrave::social
