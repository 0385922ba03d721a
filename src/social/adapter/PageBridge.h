#pragma once

#include "engine/base/Value.h"

#include <functional>

namespace rollgrave::social {

/// The port to the script of the web page that hosts the game. Absent everywhere but in a web build.
class PageBridge {
public:
    /// Takes the page's arguments as an array; what it returns goes back to the page.
    using PageCallback = std::function<Value(const Value& arguments)>;

    virtual ~PageBridge() = default;

    /// The start-up parameters that the page gave the game.
    virtual Value parameters() const = 0;
    /// Calls a function of the page, with the elements of `arguments`.
    virtual Value call(const std::string& function, const Value& arguments = Value::array()) = 0;
    /// Lets the page call `name`; replaces an earlier callback of that name.
    virtual void addCallback(const std::string& name, PageCallback callback) = 0;
    /// What the game shows now, as a JPEG file of that quality (1 to 100).
    virtual Bytes screenshot(int quality) = 0;
};

/// The hosting page's start-up parameters; undefined without a page.
Value pageParameters();

} // namespace rollgrave::social
