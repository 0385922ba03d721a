#pragma once

#include "engine/physics/Body.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gameplay {

/// A clip bound to one body of the physics: the body follows the clip, and collides only while the clip is on stage.
class BodyClip : public toolkit::Clip {
public:
    void dispose() override;

    void setX(double x) override;
    void setY(double y) override;
    void setRotation(double angle) override;

    /// The space that the body joins when the clip comes on stage.
    void setSpace(Space& space) { space_ = &space; }
    /// Balls fly through the clip from now on, though it stays in sight.
    void leaveSpace();

    /// Makes body and content, unless they exist. The first coming on stage does this by itself.
    void ensureBuilt();
    /// Both are null before the build and after disposal.
    Body* getBody() const { return body_.get(); }
    const toolkit::ClipPtr& getContent() const { return content_; }

protected:
    void init() override;

    virtual void build();
    virtual std::unique_ptr<Body> createBody() = 0;
    /// Null stands for an empty clip.
    virtual toolkit::ClipPtr createContent() = 0;
    virtual void onAddedToStage();

private:
    Space* space_ = nullptr;
    std::unique_ptr<Body> body_;
    toolkit::ClipPtr content_;
};

} // namespace rollgrave::gameplay
