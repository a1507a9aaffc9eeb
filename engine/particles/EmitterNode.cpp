#include "engine/particles/EmitterNode.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/particles/EmitterConfig.h"
#include "engine/particles/EmitterTexture.h"
#include "engine/particles/ParticleSim.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

// Expects 0..1; 0.5 gives 127.5, which rounds to 128.
uint8_t toByte(float unit) { return static_cast<uint8_t>(std::lround(unit * 255.f)); }

}  // namespace

struct EmitterNode::Impl {
    bool loaded = false;
    bool autoRemove = false;
    ParticleSim sim;  // default-constructed: inert, never emits
    Ref<Texture> texture;
    std::vector<Vertex> vertices;  // kept between frames to spare allocations
};


EmitterNode::EmitterNode(const std::string& plistFile, TextureCache& textures) : impl_(new Impl), plist_(plistFile) {
    EmitterConfig config;
    if (!loadEmitterConfig(plistFile, config)) return;
    impl_->loaded = true;
    impl_->texture = loadEmitterTexture(config, plistFile, textures);
    impl_->sim = ParticleSim(std::move(config));
}

EmitterNode::~EmitterNode() = default;

bool EmitterNode::loaded() const { return impl_->loaded; }
bool EmitterNode::active() const { return impl_->sim.emitting(); }
int EmitterNode::particleCount() const { return impl_->sim.count(); }
const EmitterConfig& EmitterNode::config() const { return impl_->sim.config(); }

void EmitterNode::setDuration(float seconds) { impl_->sim.config().duration = seconds; }
void EmitterNode::setStartColor(Rgba c) { impl_->sim.config().startColor = c; }
void EmitterNode::setStartColorVariance(Rgba c) { impl_->sim.config().startColorVar = c; }
void EmitterNode::setEndColor(Rgba c) { impl_->sim.config().endColor = c; }
void EmitterNode::setEndColorVariance(Rgba c) { impl_->sim.config().endColorVar = c; }
void EmitterNode::setTotalParticles(int n) {
    // Same limits as for a count from a file. The emission rate is not derived again, so it stays
    // as loaded.
    impl_->sim.config().maxParticles = std::min(std::max(n, 0), kMaxParticles);
}
void EmitterNode::setAutoRemoveOnFinish(bool on) { impl_->autoRemove = on; }

void EmitterNode::stopSystem() { impl_->sim.stop(); }

void EmitterNode::resetSystem() {
    // A node that failed to load is left inert.
    if (impl_->loaded) impl_->sim.reset();
}

void EmitterNode::onEnter() {
    SceneNode::onEnter();
    scheduleUpdate();
}

void EmitterNode::update(float dt) {
    // The node's own origin in stage space.
    impl_->sim.update(dt, toWorld().apply(Point()));
    // Comes last, since the parent may hold the final reference to this node. A node without a
    // parent has nothing to leave.
    if (impl_->autoRemove && impl_->sim.finished() && parent()) removeFromParent();
}

bool EmitterNode::updateMoves() const { return !impl_->sim.finished(); }

void EmitterNode::draw(DrawList& out, const Affine& world, uint8_t opacity, Rgb color) {
    const std::vector<Particle>& particles = impl_->sim.particles();
    if (particles.empty()) return;

    // Particles live in stage space. `world` is usually toWorld(); when a
    // subtree is drawn on its own it places the node elsewhere, and the
    // particles go along: stage -> node -> target.
    const Affine nodeToStage = toWorld();
    const Affine stageToTarget = world * nodeToStage.inverse();
    // The node's scale, mirroring and rotation shape each particle's offset
    // from its origin and its quad, as they would a child's.
    Affine shape = nodeToStage;
    shape.tx = shape.ty = 0;

    const float tintR = color.r / 255.f, tintG = color.g / 255.f, tintB = color.b / 255.f;
    const float fade = opacity / 255.f;
    // A particle is its image's full size; of an atlas region cut to its
    // visible part only that part is drawn, where it lies.
    Point corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    if (impl_->texture && !impl_->texture->storedWhole()) {
        const Rect part = impl_->texture->stored();
        const auto w = static_cast<float>(impl_->texture->width()), h = static_cast<float>(impl_->texture->height());
        const float x0 = part.minX() / w - 0.5f, x1 = part.maxX() / w - 0.5f;
        const float y0 = part.minY() / h - 0.5f, y1 = part.maxY() / h - 0.5f;
        corners[0] = {x0, y0};
        corners[1] = {x1, y0};
        corners[2] = {x1, y1};
        corners[3] = {x0, y1};
    }
    // v = 0 is the image's top row; an atlas region maps into its page.
    const Rect uv = impl_->texture ? impl_->texture->uv() : Rect(0, 0, 1, 1);
    const float kU[4] = {uv.minX(), uv.maxX(), uv.maxX(), uv.minX()};
    const float kV[4] = {uv.maxY(), uv.maxY(), uv.minY(), uv.minY()};

    std::vector<Vertex>& v = impl_->vertices;
    v.clear();
    v.reserve(particles.size() * 4);
    for (const Particle& p : particles) {
        const Point centre = p.origin + shape.apply(p.pos);
        const Affine quad = stageToTarget * Affine::translation(centre.x, centre.y) * shape * Affine::rotation(p.spin) *
                            Affine::scaling(p.size, p.size);
        const uint8_t r = toByte(p.color.r * tintR), g = toByte(p.color.g * tintG), b = toByte(p.color.b * tintB),
                      a = toByte(p.color.a * fade);
        for (int k = 0; k < 4; ++k) {
            const Point at = quad.apply(corners[k]);
            v.push_back(Vertex{at.x, at.y, kU[k], kV[k], r, g, b, a});
        }
    }
    out.quads(impl_->texture.get(), v.data(), static_cast<int>(v.size()), drawBlend(impl_->sim.config().blend));
}

}  // namespace eng
