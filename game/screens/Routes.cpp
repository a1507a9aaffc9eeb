/*
 * Holds the table from route codes to scene factories and the search through it. The rows hold
 * plain function pointers, so a level number is fixed inside a lambda without captures, and no
 * scene is built until a factory is called.
 */
#include "game/screens/Routes.h"

#include "game/activities/GajraView.h"
#include "game/activities/PlaceholderLevel.h"
#include "game/screens/LevelScreen.h"
#include "game/screens/MainScreen.h"

namespace {

// Levels without a scene of their own yet lead to the placeholder level.
const Route kRoutes[] = {
    {0, &MainScreen::createScene},
    {1, [] { return PlaceholderLevel::createScene(1); }},
    {2, &GajraView::createScene},
    {3, [] { return PlaceholderLevel::createScene(3); }},
    {4, [] { return PlaceholderLevel::createScene(4); }},
    {5, [] { return PlaceholderLevel::createScene(5); }},
    {6, [] { return PlaceholderLevel::createScene(6); }},
    {7, [] { return PlaceholderLevel::createScene(7); }},
    {8, [] { return PlaceholderLevel::createScene(8); }},
    {9, [] { return PlaceholderLevel::createScene(9); }},
    {10, [] { return PlaceholderLevel::createScene(10); }},
    {kRouteReturn, nullptr},
    {kRouteLevelMap, &LevelScreen::createScene},
    {kRouteBackToMap, &LevelScreen::createScene},
};

}  // namespace

// The row is static, so the pointer stays valid. Code 11 does have a row, but its scene is null,
// which a caller must tell apart from having no row.
const Route* findRoute(int code) {
    for (const Route& r : kRoutes) {
        if (r.code == code) return &r;
    }
    return nullptr;
}
