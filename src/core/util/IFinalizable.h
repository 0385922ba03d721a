#pragma once

namespace rollgrave::core {

/// Something that gives back what it holds: its listeners, its place on the screen, the resources it loaded.
class IFinalizable {
public:
    virtual ~IFinalizable() = default;

    virtual void free() = 0;
};

} // namespace rollgrave::core
