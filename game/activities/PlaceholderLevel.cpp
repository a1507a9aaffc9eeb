/*
 * Puts the level's name picture and a "Coming soon" note in the middle of the screen.
 */
#include "game/activities/PlaceholderLevel.h"

#include "engine/base/Log.h"
#include "engine/nodes/TextNode.h"
#include "game/app/Globals.h"
#include "game/app/SceneHelpers.h"

PlaceholderLevel::PlaceholderLevel(const ActivityFacts& facts) : ActivityScene(facts) {}

void PlaceholderLevel::createContent() {
    // The level number picks the picture: level 3 loads LevelName3.png, placed 120 above the note.
    createSprite(this, eng::strFormat("LevelName%d.png", facts().level), designCentre() + eng::Point(0, 120), 1, 1.5f, 1.5f);
    auto note = eng::make<eng::TextNode>("Coming soon", "arial", 40.0f);
    addChild(note, 1);
    note->setPosition(designCentre());
    note->enableShadow(eng::Rgb::black(), 255, eng::Point(2, -2));
}
