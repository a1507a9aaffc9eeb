/*
 * Drives the program frame by frame: it advances timers, tweens and the running fade, applies the
 * stage changes asked for, and draws the top stage with the overlay and statistics above it. Stage
 * changes are queued and applied at the end of frame(), so a callback that asks for one goes on
 * running in an unchanged stack. Whatever may alter the picture sets one shared flag, which the
 * host takes to decide whether to draw. Input is turned into design coordinates here and passed to
 * the router, with touches held back during fades. One conductor is current at a time, and the
 * free functions reach it through a global pointer.
 */
#include "engine/scene/Conductor.h"

#include <limits>
#include <map>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/TimeSlack.h"
#include "engine/render/DrawList.h"
#include "engine/render/null/NullTextureCache.h"
#include "engine/scene/InputRouter.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TimerQueue.h"
#include "engine/scene/TweenRunner.h"
#include "engine/text/TextRasterizer.h"

namespace eng {
namespace {

// The conductor constructed last, whoever owns it. gOwned holds only the one that conductor() made
// on demand.
Conductor* gCurrent = nullptr;

constexpr int kUploadsPerFrame = 2;
std::unique_ptr<Conductor> gOwned;

// Events keep this function as their time source after a conductor has gone, hence the fallback to
// 0.
double currentTime() { return gCurrent ? gCurrent->time() : 0.0; }

std::string nameOf(const Stage* s) { return s ? s->className() : std::string(); }

}  // namespace

struct Conductor::Impl {
    enum class OpKind { Run, Replace, Fade, Push, Pop, End };
    struct Op {
        // The stage is null for Pop and End; seconds and colour matter only for Fade.
        OpKind kind;
        Ref<Stage> stage;
        double seconds;
        Rgb colour;
    };
    struct Fade {
        // While a fade runs, `from` is no longer in the stack, so this reference is what keeps the
        // old stage alive.
        Ref<Stage> from, to;
        double elapsed = 0, duration = 0;
        Rgb colour;
        bool active = false;
    };

    Viewport viewport;
    std::vector<Ref<Stage>> stack;
    std::vector<Op> ops;
    Fade fade;
    bool paused = false, ended = false, showStats = false, hasView = false;
    bool changed = true;  // the first frame is always drawn
    // Time adds up only while not paused.
    double time = 0, interval = 1.0 / 60.0;
    uint64_t frames = 0;
    Ref<SceneNode> overlay;
    FrameReport frameReport;
    std::unique_ptr<StatsOverlay> statsOverlay;
    std::function<bool(const std::string&)> viewFactory;
    // Where each touch went down, in design units, by touch id; the entry goes when the touch
    // ends.
    std::map<int, Point> touchStarts;

    // Used whenever the matching device pointer below is null, so callers always get a working
    // reference.
    NullTextureCache nullTextures;
    Audio nullAudio;
    TextureCache* textures = nullptr;
    TextRasterizer* text = nullptr;
    Audio* audio = nullptr;

    TweenRunner tweens;
    TimerQueue timers;
    InputRouter input;

    Stage* top() const { return stack.empty() ? nullptr : stack.back().get(); }

    void report(const char* op, const Stage* s) {
        EngineEvent e;
        e.kind = EngineEvent::Kind::Scene;
        e.a = op;
        e.b = nameOf(s);
        Events::report(std::move(e));
    }

    // Does nothing without a fade, so every stage change can call it first. The fade's state is
    // cleared before onExit() runs, so code called from there already sees no transition, and the
    // local reference keeps the stage alive through the call.
    void finishFade() {
        if (!fade.active) return;
        fade.active = false;
        Ref<Stage> from = std::move(fade.from);
        fade.to.reset();
        if (from && from->running()) from->onExit();
    }

    void enterTop() {
        // The running() test here and in exitTop() keeps enter and exit paired when a stage is
        // already in the wanted state.
        if (Stage* s = top(); s && !s->running()) s->onEnter();
    }

    void exitTop() {
        if (Stage* s = top(); s && s->running()) s->onExit();
    }

    void replaceTop(Ref<Stage> stage) {
        finishFade();
        // Holds the old stage until the function returns, so it is not destroyed before the new
        // one has entered.
        Ref<Stage> old;
        if (!stack.empty()) {
            exitTop();
            old = std::move(stack.back());
            stack.pop_back();
        }
        stack.push_back(std::move(stage));
        enterTop();
    }

    void apply(Op& op) {
        switch (op.kind) {
            case OpKind::Run:
            // Run and Replace do the same work and differ only in the name reported.
            case OpKind::Replace:
                replaceTop(op.stage);
                report(op.kind == OpKind::Run ? "run" : "replace", op.stage.get());
                break;
            case OpKind::Fade:
                // With nothing to fade from, or no time to do it in, this is a plain replace. It
                // also keeps the duration above zero, which render() divides by.
                if (stack.empty() || op.seconds <= 0) {
                    replaceTop(op.stage);
                } else {
                    // The old stage goes on running under the fade until it is
                    // fully covered; the new one enters at once.
                    finishFade();
                    // A fade asked for during another one has just ended the first, so `from` is
                    // the stage that was fading in.
                    fade.from = stack.back();
                    fade.to = op.stage;
                    fade.elapsed = 0;
                    fade.duration = op.seconds;
                    fade.colour = op.colour;
                    fade.active = true;
                    // The slot is overwritten without exitTop(): the old stage stays running and
                    // gets its onExit() from finishFade().
                    stack.back() = op.stage;
                    enterTop();
                }
                report("replace", op.stage.get());
                break;
            case OpKind::Push:
                finishFade();
                // The covered stage stops running but stays in the stack; a later pop enters it
                // again.
                exitTop();
                stack.push_back(op.stage);
                enterTop();
                report("push", op.stage.get());
                break;
            case OpKind::Pop:
                // Popping the last stage ends the conductor, and is reported as "end", not "pop".
                if (stack.size() <= 1) {
                    endAll();
                    break;
                }
                {
                    finishFade();
                    exitTop();
                    // Kept to the end of the block, so the popped stage outlives the entering of
                    // the one beneath it.
                    Ref<Stage> gone = std::move(stack.back());
                    stack.pop_back();
                    enterTop();
                    report("pop", top());
                }
                break;
            case OpKind::End:
                endAll();
                break;
        }
    }

    void endAll() {
        finishFade();
        // Works from the top down. Stages covered by a push have already exited, so for them
        // exitTop() does nothing.
        while (!stack.empty()) {
            exitTop();
            Ref<Stage> gone = std::move(stack.back());
            stack.pop_back();
        }
        ended = true;
        report("end", nullptr);
    }
};

Conductor::Conductor() : impl_(new Impl) {
    // A new conductor takes over as the current one, even if another still exists.
    gCurrent = this;
    Events::setTimeSource(&currentTime);
}

Conductor::~Conductor() {
    // Stages first, while the registries can still hear nodes go.
    impl_->ops.clear();
    // The stage being faded out is not in the stack, so the loop below would miss it.
    impl_->finishFade();
    while (!impl_->stack.empty()) {
        impl_->exitTop();
        impl_->stack.pop_back();
    }
    if (impl_->overlay) {
        if (impl_->overlay->running()) impl_->overlay->onExit();
        impl_->overlay.reset();
    }
    impl_->statsOverlay.reset();
    // What is left may hold nodes in closures; they go without a conductor.
    if (gCurrent == this) gCurrent = nullptr;
    impl_->tweens.clear();
    impl_->timers.clear();
    impl_->input.clear();
}

Conductor* currentConductor() { return gCurrent; }

Conductor& conductor() {
    // The constructor sets gCurrent, so it can be dereferenced right after. If an earlier owned
    // conductor is destroyed by this reset, its destructor leaves gCurrent alone, as that already
    // points to the new one.
    if (!gCurrent) gOwned.reset(new Conductor());
    return *gCurrent;
}

void addTouchHandler(SceneNode* node, Ref<TouchHandler> handler) {
    conductor().input().addTouch(node, std::move(handler));
}

void addKeyHandler(SceneNode* node, Ref<KeyHandler> handler) { conductor().input().addKey(node, std::move(handler)); }

Drawing conductorFrame() {
    const Viewport& vp = conductor().viewport();
    const Extent window = vp.windowSize();
    const Rect p = vp.picture();
    // The callback looks the conductor up when it runs, so a frame drawn again later shows the
    // state of that moment, not of this call.
    Drawing frame{conductor().designSize(), [](DrawList& out) { conductor().render(out); }};
    if (window.w > 0 && window.h > 0) {
        // The picture's place as fractions of the window: a picture at y 100, 1800 high, in a
        // window 2000 high gives y 0.05 and height 0.9. Without a window size the area keeps its
        // default, which avoids dividing by zero.
        frame.area = Rect(p.origin.x / window.w, p.origin.y / window.h, p.size.w / window.w, p.size.h / window.h);
    }
    return frame;
}

void resetConductor() {
    if (gOwned) {
        gOwned.reset();
    }
    // Also lets go of a conductor that is owned elsewhere, without deleting it.
    gCurrent = nullptr;
}

// ---- stages ----

void Conductor::runStage(Ref<Stage> stage) {
    // A null stage is ignored here and in the other calls that take one, so apply() can rely on
    // having a stage for those kinds.
    if (stage) impl_->ops.push_back({Impl::OpKind::Run, std::move(stage), 0, Rgb()});
}
void Conductor::replaceStage(Ref<Stage> stage) {
    if (stage) impl_->ops.push_back({Impl::OpKind::Replace, std::move(stage), 0, Rgb()});
}
void Conductor::replaceStageFaded(Ref<Stage> stage, double seconds, Rgb colour) {
    if (stage) impl_->ops.push_back({Impl::OpKind::Fade, std::move(stage), seconds, colour});
}
void Conductor::pushStage(Ref<Stage> stage) {
    if (stage) impl_->ops.push_back({Impl::OpKind::Push, std::move(stage), 0, Rgb()});
}
void Conductor::popStage() { impl_->ops.push_back({Impl::OpKind::Pop, nullptr, 0, Rgb()}); }
void Conductor::end() { impl_->ops.push_back({Impl::OpKind::End, nullptr, 0, Rgb()}); }
bool Conductor::ended() const { return impl_->ended; }

Stage* Conductor::runningStage() const { return impl_->top(); }
const std::vector<Ref<Stage>>& Conductor::stack() const { return impl_->stack; }

// Plays the queued changes on a copy of the stack without entering or leaving any stage. With A, B
// in the stack and a replace by C and a push of D queued, the result is A, C, D. It has to follow
// the same rules as Impl::apply(). The pointers are borrowed from the stack and the queue, so they
// should not be kept past the next frame.
std::vector<Stage*> Conductor::stackAfterChanges() const {
    std::vector<Stage*> out;
    if (impl_->ended) return out;
    for (const Ref<Stage>& s : impl_->stack) out.push_back(s.get());
    for (const Impl::Op& op : impl_->ops) {
        switch (op.kind) {
            case Impl::OpKind::Run:
            case Impl::OpKind::Replace:
            case Impl::OpKind::Fade:
                if (out.empty()) {
                    out.push_back(op.stage.get());
                } else {
                    out.back() = op.stage.get();
                }
                break;
            case Impl::OpKind::Push:
                out.push_back(op.stage.get());
                break;
            case Impl::OpKind::Pop:
                if (out.size() <= 1) return {};  // popping the last stage ends the conductor
                out.pop_back();
                break;
            case Impl::OpKind::End:
                return {};
        }
    }
    return out;
}
bool Conductor::inTransition() const { return impl_->fade.active; }

// Pausing stops time, timers, tweens and fades; queued stage changes and calls handed over from
// other threads still go through in frame().
void Conductor::pause() { impl_->paused = true; }
void Conductor::resume() { impl_->paused = false; }
bool Conductor::paused() const { return impl_->paused; }

// ---- the main loop ----

void Conductor::frame(double dt) {
    Impl& m = *impl_;
    if (m.ended) return;
    // What other threads (the host's) asked for since the last frame.
    if (runHandedOver() > 0) m.changed = true;
    if (m.ended) return;
    // Keeps time from running backwards.
    if (dt < 0) dt = 0;
    ++m.frames;
    if (m.showStats) m.changed = true;
    if (!m.paused) {
        m.time += dt;
        // Both are marked before either advances, because a timer call may start new tweens.
        m.timers.markFrameStart();
        m.tweens.markFrameStart();
        // Tested before the advance, so the frame in which the last tween or the fade finishes
        // still counts as changed.
        if (m.tweens.total() > 0 || m.fade.active) m.changed = true;
        m.timers.advance(dt);
        m.tweens.advance(dt);
        if (m.timers.movingCalls() > 0) m.changed = true;
        if (m.fade.active) {
            m.fade.elapsed += dt;
            // Added-up frame steps can fall a hair short of the duration; the slack avoids
            // spending one more frame on that.
            if (m.fade.elapsed + kTimeSlack >= m.fade.duration) m.finishFade();
        }
    }
    // Stage changes asked for during the frame, in order.
    if (!m.ops.empty()) m.changed = true;
    while (!m.ops.empty()) {
        // Entering or leaving a stage may queue further changes. Swapping the list out keeps the
        // loop's iterators valid, and the new changes are applied in another round within the same
        // frame.
        std::vector<Impl::Op> ops;
        ops.swap(m.ops);
        for (auto& op : ops) m.apply(op);
        if (m.ended) {
            // Changes queued by stages on their way out are dropped once everything has ended.
            m.ops.clear();
            break;
        }
    }
    // Images decoded ahead for a coming scene: a few a frame, so no frame
    // carries them all; none while a fade still shows the scene being left,
    // whose textures go only when it ends, so the two never add up.
    if (!m.fade.active) textures().pump(kUploadsPerFrame);
}

bool Conductor::takeChanged() {
    // Reading clears the flag, so a caller that gets true has to draw, or the change is not shown
    // until something else sets it.
    const bool was = impl_->changed;
    impl_->changed = false;
    return was;
}

void Conductor::requestRedraw() { impl_->changed = true; }

// How long the picture will stay as it is if nothing comes from outside: 0 means it may change
// with the next frame, infinity that it will not change by itself. Queued changes are tested
// before the pause because frame() applies them even while paused.
double Conductor::stillFor() const {
    const Impl& m = *impl_;
    if (m.changed || !m.ops.empty() || m.showStats) return 0;
    if (m.paused) return std::numeric_limits<double>::infinity();
    if (m.fade.active || m.tweens.total() > 0) return 0;
    return m.timers.nextMovingCallIn();
}

double Conductor::time() const { return impl_->time; }
uint64_t Conductor::frameCount() const { return impl_->frames; }
void Conductor::setFrameInterval(double seconds) {
    // Zero and negative intervals are ignored and the old value stays.
    if (seconds > 0) impl_->interval = seconds;
}
double Conductor::frameInterval() const { return impl_->interval; }
void Conductor::setShowStats(bool on) {
    // Set for switching off as well, so that a frame without the figures gets drawn.
    impl_->changed = true;
    impl_->showStats = on;
    if (!on && impl_->statsOverlay) impl_->statsOverlay->clear();
}
void Conductor::setStatsOverlay(std::unique_ptr<StatsOverlay> overlay) { impl_->statsOverlay = std::move(overlay); }
bool Conductor::showStats() const { return impl_->showStats; }
void Conductor::setFrameReport(const FrameReport& report) { impl_->frameReport = report; }
const FrameReport& Conductor::frameReport() const { return impl_->frameReport; }

void Conductor::render(DrawList& out) {
    Impl& m = *impl_;
    Stage* top = m.top();
    // The fade is drawn only while its new stage is on top; otherwise the top stage is drawn
    // plainly.
    if (m.fade.active && top == m.fade.to.get()) {
        // First half: the old stage under a thickening colour; second half:
        // the new one under a thinning colour.
        const double t = m.fade.elapsed / m.fade.duration;
        const bool firstHalf = t < 0.5;
        // A quarter of the way through, cover is 0.5 and alpha 128 over the old stage; at three
        // quarters it is the same over the new one. At exactly half, alpha is 255 and neither
        // stage is drawn.
        double cover = firstHalf ? t * 2.0 : (1.0 - t) * 2.0;
        // Elapsed time outside the fade's duration must not give an alpha that does not fit in a
        // byte.
        cover = cover < 0 ? 0 : cover > 1 ? 1 : cover;
        const auto alpha = static_cast<uint8_t>(cover * 255.0 + 0.5);
        // A stage wholly under the colour is not drawn, nor a colour that
        // covers nothing (the first frame of a fade, which also makes the
        // new stage, is the dearest of the fade).
        if (alpha < 255) drawTree(firstHalf ? m.fade.from.get() : top, out);
        if (alpha > 0) {
            const Extent d = designSize();
            const Rgb c = m.fade.colour;
            // No texture: a plain coloured quad over the whole design area.
            out.quad(nullptr, Affine(), Rect(0, 0, d.w, d.h), Rect(0, 0, 1, 1), c.r, c.g, c.b, alpha);
        }
    } else if (top) {
        drawTree(top, out);
    }
    // Drawn after the fade's colour, so the overlay stays visible throughout a transition.
    if (m.overlay) drawTree(m.overlay.get(), out);
    if (m.showStats && m.statsOverlay) m.statsOverlay->draw(out, m.frameReport, m.frames);
}

void Conductor::setOverlay(Ref<SceneNode> overlay) {
    Impl& m = *impl_;
    m.changed = true;
    // Takes effect at once, unlike stage changes. The old overlay exits before its reference is
    // dropped, and the new one enters only once it is in place.
    if (m.overlay && m.overlay->running()) m.overlay->onExit();
    m.overlay = std::move(overlay);
    if (m.overlay && !m.overlay->running()) m.overlay->onEnter();
}
SceneNode* Conductor::overlay() const { return impl_->overlay.get(); }

// ---- the GL view ----

void Conductor::setViewFactory(std::function<bool(const std::string&)> factory) {
    impl_->viewFactory = std::move(factory);
}
bool Conductor::hasView() const { return impl_->hasView; }
bool Conductor::createView(const std::string& title) {
    // A view is made once; if the factory fails, hasView stays false and a later call tries again.
    if (impl_->hasView) return true;
    // Without a platform (in-process tests) there is nothing to make.
    impl_->hasView = impl_->viewFactory ? impl_->viewFactory(title) : true;
    return impl_->hasView;
}
void Conductor::setHasView(bool on) { impl_->hasView = on; }

// ---- viewport ----

Viewport& Conductor::viewport() { return impl_->viewport; }
const Viewport& Conductor::viewport() const { return impl_->viewport; }
Extent Conductor::designSize() const { return impl_->viewport.designSize(); }

// ---- input ----

namespace {
Touch makeTouch(int id, Point view, const Viewport& vp) {
    Touch t;
    t.id = id;
    t.view = view;
    t.location = vp.viewToDesign(view);
    // Right for a touch that has just gone down; moves and ends replace it with the stored start
    // if the id is known.
    t.start = t.location;
    return t;
}
}  // namespace

void Conductor::touchDown(int id, Point view) {
    impl_->changed = true;
    Touch t = makeTouch(id, view, impl_->viewport);
    impl_->touchStarts[id] = t.location;
    // The roots are set at each touch down because the stack or the overlay may have changed since
    // the last one.
    impl_->input.setTouchRoots(impl_->top(), impl_->overlay.get());
    // The router hears of the touch even during a fade or after the end, with a flag saying so;
    // moves and ends are held back here instead.
    impl_->input.touchDown(t, inTransition() || impl_->ended);
}

void Conductor::touchMove(int id, Point view) {
    impl_->changed = true;
    Touch t = makeTouch(id, view, impl_->viewport);
    auto it = impl_->touchStarts.find(id);
    if (it != impl_->touchStarts.end()) t.start = it->second;
    // No touch reaches either stage during a fade, also not the rest of one
    // that began before it; the old stage's claims go with that stage.
    if (!inTransition()) impl_->input.touchMove(t);
}

void Conductor::touchUp(int id, Point view) {
    // Runs even during a fade, so the stored start is removed although the router is not told.
    const Touch t = endTouch(id, view);
    if (!inTransition()) impl_->input.touchUp(t);
}
void Conductor::touchCancel(int id, Point view) {
    const Touch t = endTouch(id, view);
    if (!inTransition()) impl_->input.touchCancel(t);
}

Touch Conductor::endTouch(int id, Point view) {
    impl_->changed = true;
    Touch t = makeTouch(id, view, impl_->viewport);
    auto it = impl_->touchStarts.find(id);
    // A touch whose beginning was not seen keeps its end point as its start.
    if (it != impl_->touchStarts.end()) {
        t.start = it->second;
        impl_->touchStarts.erase(it);
    }
    return t;
}

// Keys go to the router during fades too, unlike touches.
void Conductor::keyReleased(KeyCode key) {
    impl_->changed = true;
    impl_->input.keyReleased(key);
}
void Conductor::keyPressed(KeyCode key) {
    impl_->changed = true;
    impl_->input.keyPressed(key);
}

// ---- devices ----

void Conductor::setTextures(TextureCache* cache) { impl_->textures = cache; }
TextureCache& Conductor::textures() { return impl_->textures ? *impl_->textures : impl_->nullTextures; }
void Conductor::setText(TextRasterizer* text) { impl_->text = text; }
TextRasterizer& Conductor::text() { return impl_->text ? *impl_->text : nullTextRasterizer(); }
void Conductor::setAudio(Audio* audio) { impl_->audio = audio; }
Audio& Conductor::audio() { return impl_->audio ? *impl_->audio : impl_->nullAudio; }

// ---- internals ----

TweenRunner& Conductor::tweens() { return impl_->tweens; }
TimerQueue& Conductor::timers() { return impl_->timers; }
InputRouter& Conductor::input() { return impl_->input; }

// Timers, tweens and input handlers are looked up by node pointer, so all three are cleared
// together; an entry left behind could refer to a node that no longer exists.
void Conductor::forgetNode(SceneNode* node) {
    impl_->tweens.removeAll(node);
    impl_->timers.removeAll(node);
    impl_->input.removeAll(node);
}

}  // namespace eng
