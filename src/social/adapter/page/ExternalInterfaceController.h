#pragma once

namespace rollgrave::social {

/// Tells the hosting page of a web build how far the game has come. Without a page it does nothing.
class ExternalInterfaceController {
public:
    ExternalInterfaceController();

    /// From now on the page may hand over the parameters of the post by which the player came.
    void flashReady() const;
    void onPreloaderLoad() const;
    /// The player's state has loaded; the page needs no word of that.
    void onGameStart() const {}
    void showLikeUs() const;
    void hideLikeUs() const;
};

} // namespace rollgrave::social
