/*
 * Turns a draw list into OpenGL calls. `run` uploads the vertices once, puts the backdrop, if
 * there is one, on the target and then executes the remaining commands in order. Opening a layer
 * redirects drawing to a surface of its own, and closing it composites that surface onto the one
 * below, so `openLayers_` decides where a call lands. GL's state outlives a call, so the steps set
 * the scissor, colour mask and stencil test they depend on.
 */
#include "host/render/GlPass.h"

#include <algorithm>
#include <cmath>

namespace rollgrave::host {
namespace {

/// Leans towards the larger mipmap: plain trilinear filtering blurs outlines in a small window.
constexpr float SHARPENING_BIAS = -0.6F;

void describeSampler(GLuint sampler, TextureSmoothing smoothing, bool mipmapped) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, smoothing == TextureSmoothing::None ? GL_NEAREST : GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void bindTexture(GLuint unit, GLuint texture, GLuint sampler) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(unit, sampler);
}

std::array<float, 4> channelsOf(Color color, double alpha) {
    return {redOf(color) / 255.0F, greenOf(color) / 255.0F, blueOf(color) / 255.0F, static_cast<float>(alpha)};
}

void applyBlendMode(BlendMode mode) {
    // The factors expect colours already multiplied by their alpha. An opaque 0.5 on 0.5 gives 0.5
    // × 0.5 = 0.25 with `Multiply` and 0.5 + 0.5 × 0.5 = 0.75 with `Screen`. `Erase` uses only the
    // source's alpha, and modes not named here are drawn as plain source-over.
    switch (mode) {
    case BlendMode::Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::Screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    case BlendMode::Erase: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    default: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void applyMaskAction(MaskAction action, int level) {
    const bool paints = action == MaskAction::Draw;
    // A stamp changes only the stencil buffer. Without this its quads would show in the picture.
    glColorMask(paints, paints, paints, paints);
    if (paints && level == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    const GLenum change = action == MaskAction::Raise ? GL_INCR : GL_DECR;
    glEnable(GL_STENCIL_TEST);
    // Only pixels whose count equals `level` pass. Raising at level 0 turns 0 into 1, and a second
    // quad of the stamp finds 1 there and leaves it, so overlaps count once. Drawing at level 1
    // then reaches just these pixels, and lowering at level 1 sets them back to 0.
    glStencilFunc(GL_EQUAL, level, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : change);
}

void applyColorMatrix(const GlProgram& program, const ColorMatrixFilter& filter) {
    std::array<float, 16> factors{};
    std::array<float, 4> offsets{};
    for (std::size_t row = 0; row < 4; ++row) {
        // A row holds four factors and then an offset: row 1 takes entries 5 to 8, and 9. GL keeps
        // matrices by column, hence the transposing `GL_TRUE` below.
        std::copy_n(&filter.matrix[row * 5], 4, &factors[row * 4]);
        offsets[row] = filter.matrix[row * 5 + 4];
    }
    glUniformMatrix4fv(program.uniform("colorFactors"), 1, GL_TRUE, factors.data());
    glUniform4fv(program.uniform("colorOffsets"), 1, offsets.data());
}

} // namespace

GlPass::GlPass(TextureLookup textureOf) : textureOf_(std::move(textureOf)) {
    glGenSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
    for (const TextureSmoothing smoothing : {TextureSmoothing::None, TextureSmoothing::Bilinear}) {
        for (const bool mipmapped : {false, true}) {
            describeSampler(sampler(smoothing, mipmapped), smoothing, mipmapped);
        }
    }
}

GlPass::~GlPass() {
    glDeleteSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
}

GLuint GlPass::sampler(TextureSmoothing smoothing, bool mipmapped) const {
    // 0 and 1 are the samplers for `None`, 2 and 3 those for other smoothing, the odd ones with
    // mipmaps. The constructor fills them by the same formula.
    return samplers_[(smoothing == TextureSmoothing::None ? 0 : 2) + (mipmapped ? 1 : 0)];
}

bool GlPass::usesMasks(const DrawList& list) {
    return std::ranges::any_of(list.commands, [](const DrawCommand& command) {
        const auto* call = std::get_if<DrawCall>(&command);
        return call && call->state.maskAction != MaskAction::Draw;
    });
}

void GlPass::run(const DrawList& list, const GlTarget& target) {
    area_ = list.area;
    masks_ = usesMasks(list);
    openLayers_ = 0;
    // Uploaded before the backdrop is drawn, since its calls use the same vertices. `vertices_`
    // only points into the list, which must therefore outlive the run.
    quads_.upload(list.vertices);
    vertices_ = list.vertices;
    std::span<const DrawCommand> commands = list.commands;
    if (list.backdrop) {
        drawBackdrop(list, target);
        // Of 10 commands with 4 in the backdrop, the last 6 are left. The first 4 are skipped when
        // the kept picture is reused, so a layer must open and close within the same part.
        commands = commands.subspan(list.backdrop->commands);
    }
    // Set only now, because `drawBackdrop` points `target_` at its own surface. The copied
    // backdrop already holds the background, so the colour is not cleared again.
    target_ = target;
    clearTarget(list, !list.backdrop);
    for (const DrawCommand& command : commands) {
        std::visit([this](const auto& step) { execute(step); }, command);
    }
}

void GlPass::drawBackdrop(const DrawList& list, const GlTarget& target) {
    // Nothing else of the list is compared, so the version must change with whatever alters the
    // backdrop's look, such as its commands, vertices or background.
    if (!backdrop_ || backdrop_->width() != target.width || backdrop_->height() != target.height ||
        backdropVersion_ != list.backdrop->version || backdropBlack_ != target.black) {
        if (!backdrop_ || backdrop_->width() != target.width || backdrop_->height() != target.height) {
            backdrop_ = std::make_unique<GlSurface>(target.width, target.height);
        }
        if (masks_) {
            backdrop_->addStencil();
        }
        backdropVersion_ = list.backdrop->version;
        backdropBlack_ = target.black;
        target_ = {backdrop_->framebuffer(), 0, 0, target.width, target.height, target.bottomUp, target.black};
        bindTarget();
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, target.black ? 1 : 0);
        glClear(GL_COLOR_BUFFER_BIT);
        clearTarget(list, true);
        for (const DrawCommand& command : std::span(list.commands).first(list.backdrop->commands)) {
            std::visit([this](const auto& step) { execute(step); }, command);
        }
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, backdrop_->framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Replaces the target's pixels, alpha included, instead of blending. Only colour is copied, so
    // stencil counts left by the backdrop's masks do not reach the target.
    glBlitFramebuffer(0, 0, target.width, target.height, target.x, target.y, target.x + target.width,
                      target.y + target.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlPass::clearTarget(const DrawList& list, bool andColor) {
    bindTarget();
    // `glClear` obeys the scissor and the colour mask, so both are set first. This keeps the
    // clearing within the target's part of the framebuffer.
    applyClip(area_);
    applyMaskAction(MaskAction::Draw, 0);
    const auto [red, green, blue, alpha] = channelsOf(list.background.value_or(BLACK), 1);
    glClearColor(red, green, blue, alpha);
    const GLbitfield buffers =
        (masks_ ? GL_STENCIL_BUFFER_BIT : 0) | (andColor && list.background ? GL_COLOR_BUFFER_BIT : 0);
    if (buffers != 0) {
        glClear(buffers);
    }
    glEnable(GL_BLEND);
}

void GlPass::execute(const DrawCall& call) {
    const DrawState& state = call.state;
    std::array<const GlSurface*, DrawCall::MAX_TEXTURES> surfaces{};
    std::array<float, DrawCall::MAX_TEXTURES> bias{};
    applyState(state);
    for (GLuint unit = 0; unit < call.textureCount; ++unit) {
        const TextureSlot& slot = call.textures[unit];
        surfaces[unit] = &textureOf_(slot);
        bias[unit] = slot.smoothing == TextureSmoothing::Bilinear ? SHARPENING_BIAS : 0;
        bindTexture(unit, surfaces[unit]->texture(), sampler(slot.smoothing, surfaces[unit]->hasMipmaps()));
    }

    // The quads of one call may need shaders of different cost: most are pictures, which the plain shader draws at a
    // fraction of the cost of the one that fades distance fields, but text shares their calls. So the call is drawn
    // as runs of quads that need the same shader, in their order.
    const bool plainCall = call.textureCount == 1 && !state.colorMatrix && state.maskAction == MaskAction::Draw &&
                           !surfaces[0]->hasMipmaps();
    // Only a quad's first corner is read, here and for `additive`, so its four corners must agree.
    const auto kindOf = [&](std::size_t quad) {
        const Vertex& corner = vertices_[quad * 4];
        return corner.edge != 0                ? QuadKind::DistanceField
               : plainCall && corner.slot == 0 ? QuadKind::Plain
                                               : QuadKind::Other;
    };
    const std::size_t end = call.firstQuad + call.quadCount;
    for (std::size_t first = call.firstQuad; first < end;) {
        const QuadKind kind = kindOf(first);
        Shaders::Variant variant{call.textureCount, state.colorMatrix.has_value(), state.maskAction != MaskAction::Draw,
                                 kind == QuadKind::DistanceField, false};
        // The kinds Plain, Plain, DistanceField, Plain give three draws of 2, 1 and 1 quads. An
        // additive quad does not split a run, but makes all of it use the additive variant.
        std::size_t last = first;
        for (; last < end && kindOf(last) == kind; ++last) {
            variant.additive = variant.additive || vertices_[last * 4].additive != 0;
        }
        const GlProgram& program = kind == QuadKind::Plain ? shaders_.plain() : shaders_.quads(variant);
        program.use();
        applyProjection(program);
        if (kind != QuadKind::Plain) {
            if (state.colorMatrix) {
                applyColorMatrix(program, *state.colorMatrix);
            }
            glUniform4fv(program.uniform("mipmapBias"), 1, bias.data());
        }
        quads_.draw(first, last - first);
        first = last;
    }
}

void GlPass::execute(const BeginLayer&) {
    layers_.resize(std::max(layers_.size(), openLayers_ + 1));
    auto& layer = layers_[openLayers_++];
    if (!layer || layer->width() != target_.width || layer->height() != target_.height) {
        layer = std::make_unique<GlSurface>(target_.width, target_.height);
    }
    if (masks_) {
        layer->addStencil();
    }
    // Also zeroes the stencil buffer, so mask levels count from 0 within the layer. It switches
    // the scissor off, which `bindTarget` turns on again.
    layer->clear();
    bindTarget();
}

void GlPass::execute(const EndLayer& end) {
    // Closed before `bindTarget`, which thereby selects the surface below. The closed one stays in
    // `layers_`, so its texture can still be read.
    const GlSurface& layer = *layers_[--openLayers_];
    bindTarget();
    const GlProgram& program = shaders_.layer();
    program.use();
    applyState(end.state);
    bindTexture(0, layer.texture(), sampler(TextureSmoothing::Bilinear, false));

    const auto setLengths = [&](const char* name, double x, double y) {
        // Lengths become fractions of the layer: 5 units in an area 100 wide give 0.05. In a
        // bottom-up target, downwards is negative.
        glUniform2f(program.uniform(name), static_cast<float>(x / area_.width),
                    static_cast<float>((target_.bottomUp ? -y : y) / area_.height));
    };
    setLengths("blur", end.blur, end.blur);
    setLengths("offset", end.offset.x, end.offset.y);
    glUniform4fv(program.uniform("color"), 1, channelsOf(end.color, end.alpha).data());
    glUniform1f(program.uniform("strength"), static_cast<float>(end.strength));
    quads_.drawBareTriangle();
}

GlTarget GlPass::currentTarget() {
    if (openLayers_ == 0) {
        return target_;
    }
    return {layers_[openLayers_ - 1]->framebuffer(), 0, 0, target_.width, target_.height, target_.bottomUp};
}

void GlPass::bindTarget() {
    const GlTarget target = currentTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.x, target.y, target.width, target.height);
    // The scissor rectangle may still be that of another target, so `applyClip` must follow before
    // anything is drawn.
    glEnable(GL_SCISSOR_TEST);
}

void GlPass::applyState(const DrawState& state) {
    applyBlendMode(state.blendMode);
    applyMaskAction(state.maskAction, state.maskLevel);
    applyClip(state.clip);
}

void GlPass::applyClip(const Rect& clip) {
    const GlTarget target = currentTarget();
    const auto column = [&](double x) {
        return static_cast<int>(std::lround((x - area_.x) / area_.width * target.width));
    };
    const auto row = [&](double y) {
        return static_cast<int>(std::lround((y - area_.y) / area_.height * target.height));
    };
    // Edges are rounded, not sizes, so neighbouring clips meet without gap or overlap. With 200
    // units on 100 pixels, a clip ending at 51 stops at pixel 26, where the next one starts.
    const int left = column(clip.x);
    const int top = row(clip.y);
    const int bottom = row(clip.bottom());
    // In a bottom-up target 100 high, rows 10 to 30 start at 70 and are 20 high.
    glScissor(target.x + left, target.y + (target.bottomUp ? target.height - bottom : top), column(clip.right()) - left,
              bottom - top);
}

void GlPass::applyProjection(const GlProgram& program) const {
    // Maps `area_` onto GL's range from -1 to 1. In an area 200 wide starting at 0, x = 50 becomes
    // 50 × 0.01 - 1 = -0.5. The top edge goes to 1 when the target is bottom-up, else to -1.
    const double direction = target_.bottomUp ? -1 : 1;
    const double scaleX = 2 / area_.width;
    const double scaleY = 2 * direction / area_.height;
    glUniform4f(program.uniform("projection"), static_cast<float>(scaleX), static_cast<float>(scaleY),
                static_cast<float>(-1 - area_.x * scaleX), static_cast<float>(-direction - area_.y * scaleY));
}

} // namespace rollgrave::host
