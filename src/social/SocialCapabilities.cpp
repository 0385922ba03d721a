/*
 * Answers what the current network can do by looking its key up in fixed lists. The key is read
 * anew through Social::network at each lookup, so the answers follow a change of adapter. A
 * positive list says no to a key it lacks and a negated one says yes, which also holds for the ""
 * given without an adapter.
 */
#include "social/Social.h"

#include <algorithm>

namespace rollgrave::social {

namespace {

using NetworkKeys = std::initializer_list<std::string_view>;

bool runsOn(NetworkKeys keys) {
    return std::ranges::count(keys, Social::network()) > 0;
}

/// For the keys that leave the choice of the network to the adapter.
bool runsThrough(NetworkKeys outerKeys, NetworkKeys innerKeys) {
    // The outer test has to come first: without an adapter the key is "", which no non-empty outer
    // key matches, so innerSN is not called on null.
    return runsOn(outerKeys) && std::ranges::count(innerKeys, Social::adapter()->innerSN()) > 0;
}

} // namespace

bool Social::isFacebook() {
    return runsOn({FACEBOOK, FACEBOOK_2});
}

bool Social::isMultiRequestEnabled() {
    return isFacebook() || runsOn({ODNOKLASSNIKI, MOJMIR, YAHOO, MOBILE_FB, MOBILE_SERVER});
}

bool Social::hasBankCallback() {
    return isFacebook() || runsOn({VKONTAKTE, YAHOO});
}

bool Social::canGetWallParams() {
    return isFacebook() || isLocalNetwork() || runsOn({VKONTAKTE, MOJMIR, ODNOKLASSNIKI, DRAUGIEM, WYSEPLAY});
}

bool Social::canAddToMenu() {
    return runsOn({VKONTAKTE});
}

bool Social::canInviteFriends() {
    return isFacebook() || isLocalNetwork() ||
           runsOn({VKONTAKTE, MOJMIR, ODNOKLASSNIKI, KONGREGATE, NK, DRAUGIEM, YABAGE, HYVES, FOTOSTRANA, YAHOO,
                   WYSEPLAY, MOBILE_FB, MOBILE_SERVER, AND_FB});
}

bool Social::canPostToFriends() {
    return isFacebook() || isLocalNetwork() ||
           runsOn({VKONTAKTE, MOJMIR, ODNOKLASSNIKI, KONGREGATE, NK, DRAUGIEM, YABAGE, HYVES, FOTOSTRANA, MOBILE_FB,
                   MOBILE_SERVER, AND_FB}) ||
           runsThrough({SITE}, {VKONTAKTE, FACEBOOK, FACEBOOK_2, MOJMIR, ODNOKLASSNIKI});
}

bool Social::haveFriends() {
    // A network has friends unless it is listed here, so a new key needs an entry to lose them.
    return !runsOn({RAMBLER, GAMES_MAIL_RU});
}

bool Social::hasSocialAvatar() {
    return !runsOn({BIGFISH, WASD, SITE, RAMBLER, GAMES_MAIL_RU});
}

bool Social::loadSocialData() {
    return !runsOn({DRAUGAS, SITE, BIGFISH, WASD, SPIELAFFE, RAMBLER, GAMES_MAIL_RU});
}

bool Social::hasVirals() {
    return loadSocialData();
}

bool Social::needFraction() {
    return !runsOn({RAMBLER, GAMES_MAIL_RU});
}

int Social::maxCountFriendsFromNetwork() {
    if (runsOn({MOJMIR})) {
        return 1000;
    }
    // The conditional binds more loosely than ||, so both tests together choose the number: a
    // Facebook key or VKONTAKTE gives 500, an unlisted key 50.
    return isFacebook() || runsOn({VKONTAKTE}) ? 500 : 50;
}

bool Social::isFacebookApi() {
    return isFacebook() || runsOn({MOBILE_FB, MOBILE_FB_DUAL, AND_FB, WINDOWS_STORE}) ||
           runsThrough({AND_RU, IOS, MOBILE_SERVER}, {FACEBOOK});
}

bool Social::isAndoidApi() {
    return runsOn({AND_FB, AND, AND_RU});
}

bool Social::isVKApi() {
    return runsOn({VKONTAKTE}) || runsThrough({AND_RU, IOS}, {VKONTAKTE});
}

} // namespace rollgrave::social
