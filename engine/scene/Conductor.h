// The conductor runs stages: it holds the stage stack, the clock, the
// tweens and timers of every node, the input handlers, the viewport that
// maps window pixels to design units, and the devices (textures, text,
// audio) that nodes use. There is one current conductor per process
// (conductor()); tests create their own.
//
// A frame: frame(dt) advances the clock, runs timers, then tweens, then
// applies the stage changes asked for during the frame (replace, push, pop,
// end), then lets the texture cache upload a few images decoded ahead, in
// that order. Input is dispatched when the platform delivers it,
// before frame(). Nothing here reads a clock: dt comes from the caller.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Input.h"
#include "engine/scene/Viewport.h"

namespace eng {

class SceneNode;
class Stage;
class Tween;
class TweenRunner;
class TimerQueue;
class InputRouter;
class TextureCache;
class TextRasterizer;
class Audio;
struct FrameReport;

// What the statistics switch shows (engine/nodes/StatsLabel.h has the label
// the runner installs). Asked to draw every frame the switch is on.
class StatsOverlay {
public:
    virtual ~StatsOverlay() = default;
    virtual void draw(DrawList& out, const FrameReport& report, uint64_t frame) = 0;
    // The switch went off: what was shown goes, and is made afresh when it
    // is switched on again.
    virtual void clear() = 0;
};

// What one frame cost, as the runner measured it (times come from outside:
// nothing in the engine reads a clock). Shown on screen while the
// statistics switch is on.
struct FrameReport {
    double updateMs = 0, renderMs = 0;
    double touchMs = 0;  // input handled since the frame before (touches, keys)
    double gapMs = 0;    // from the frame before's start to this one's (0 for the first)
    // Of the gap, the time the main thread was ready to run and waited for
    // a processor (the system's figure; 0 where it gives none): the load
    // of the machine, not work of the game's.
    double queuedMs = 0;
    int drawCalls = 0, vertices = 0;
    int textures = 0;          // live textures
    int64_t textureBytes = 0;  // their device memory
    int64_t targetBytes = 0;   // that of the offscreen targets (a kept capture)
    int uploads = 0;           // textures made from pixels during the frame
    int64_t uploadBytes = 0;   // file pixels sent to the device during the frame
};

class Conductor {
public:
    Conductor();
    ~Conductor();
    Conductor(const Conductor&) = delete;
    Conductor& operator=(const Conductor&) = delete;

    // ---- stages ----
    void runStage(Ref<Stage> stage);      // the first stage
    void replaceStage(Ref<Stage> stage);  // at the end of the frame
    // Fades the running stage out to `colour` over half the time, then the
    // new stage in over the other half. The new stage enters (its timers and
    // tweens start) when the fade starts; no touch reaches either stage until
    // the fade is over.
    void replaceStageFaded(Ref<Stage> stage, double seconds = 1.0, Rgb colour = Rgb::black());
    void pushStage(Ref<Stage> stage);  // the stage below is suspended
    void popStage();                   // the one below resumes as it was
    void end();                        // releases every stage
    bool ended() const;

    Stage* runningStage() const;                   // top of the stack (during a fade, the new stage)
    const std::vector<Ref<Stage>>& stack() const;  // bottom first
    // The stack as it will be once the changes asked for so far in this
    // frame are applied, bottom first (empty when they end the conductor):
    // what a request made now acts on.
    std::vector<Stage*> stackAfterChanges() const;
    bool inTransition() const;

    // Pause stops the clock for timers and tweens; drawing and input go on.
    void pause();
    void resume();
    bool paused() const;

    // ---- the main loop ----
    void frame(double dt);
    double time() const;  // seconds of frames run
    uint64_t frameCount() const;
    void setFrameInterval(double seconds);  // what the platform should hand in
    double frameInterval() const;
    // Whether what is shown may have changed since the last call (input, a
    // timer's call, a running tween or fade, a stage change, work handed
    // over, the statistics switch, or a redraw asked for); clears the mark.
    // A window draws a frame only then.
    bool takeChanged();
    // The platform's own reasons to draw: an expose, a resize, a new context.
    void requestRedraw();
    // Seconds of frames from now in which nothing shown changes unless input
    // comes: 0 while anything moves; infinity when nothing is waiting.
    double stillFor() const;
    // The statistics switch: while it is on, the statistics overlay draws
    // the last reported frame's figures above everything. Without an
    // overlay the switch draws nothing.
    void setShowStats(bool on);
    bool showStats() const;
    void setStatsOverlay(std::unique_ptr<StatsOverlay> overlay);
    void setFrameReport(const FrameReport& report);
    const FrameReport& frameReport() const;

    // Draws the running stage (and a fade's overlay) into a draw list, then
    // the overlay tree, if any.
    void render(DrawList& out);
    // A tree drawn above every stage (the desktop host's cards). It runs its
    // tweens and timers like a stage and is not part of the stage stack; its
    // touch handlers are asked before the stage's, and a touch none of them
    // claims goes on to the stage.
    void setOverlay(Ref<SceneNode> overlay);
    SceneNode* overlay() const;

    // ---- the GL view ----
    // The platform registers how a view is made; the game asks for one at
    // launch when none exists yet.
    void setViewFactory(std::function<bool(const std::string& title)> factory);
    bool hasView() const;
    bool createView(const std::string& title);
    void setHasView(bool on);

    // ---- viewport ----
    Viewport& viewport();
    const Viewport& viewport() const;
    Extent designSize() const;

    // ---- input (called by the platform) ----
    void touchDown(int id, Point view);
    void touchMove(int id, Point view);
    void touchUp(int id, Point view);
    void touchCancel(int id, Point view);
    void keyReleased(KeyCode key);
    void keyPressed(KeyCode key);

    // ---- devices (not owned; null back-ends when none is set) ----
    void setTextures(TextureCache* cache);
    TextureCache& textures();
    void setText(TextRasterizer* text);
    TextRasterizer& text();
    void setAudio(Audio* audio);
    Audio& audio();

    // ---- internals used by nodes ----
    TweenRunner& tweens();
    TimerQueue& timers();
    InputRouter& input();
    void forgetNode(SceneNode* node);  // tweens, timers, handlers of a dying node

private:
    Touch endTouch(int id, Point view);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The current conductor. Created on first use; resetConductor() destroys it
// and every stage (tests).
Conductor& conductor();
void resetConductor();
// The current conductor without creating one (nullptr while there is none).
Conductor* currentConductor();
// Registers a handler with the current conductor, at the scene-graph
// priority of `node` (Input.h says how touches and keys reach it). The
// handler goes when the node is destroyed.
void addTouchHandler(SceneNode* node, Ref<TouchHandler> handler);
void addKeyHandler(SceneNode* node, Ref<KeyHandler> handler);
// A frame of the current conductor as renderers take it: its design size,
// its render() and the viewport's picture as the area of the window. The
// conductor is looked up when the frame is drawn, so a renderer that keeps
// the drawing never holds one that is gone.
Drawing conductorFrame();

}  // namespace eng
