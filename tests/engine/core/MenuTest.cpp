/*
 * Checks how a menu turns touches into item taps and when it leaves them to other listeners. The
 * fixture places one picture item in a menu, counts taps through the item's callback, and counts
 * the presses the menu did not take with a second listener behind it. A table covers hits, misses
 * and disabled or hidden parts. Further tests cover the pressed picture, a tap that removes the
 * menu, and the menu's listener coming and going with the running scene.
 */
#include "CoreTestSupport.h"

#include <engine/Events.h>
#include <engine/Menu.h>

namespace {

using coretest::CoreTest;
using engine::MenuImageItem;

class MenuTap : public CoreTest {
protected:
    // Leaves two listeners in the dispatcher, the menu's own and below; the counts in later tests
    // rely on that.
    void SetUp() override {
        CoreTest::SetUp();
        scene = runScene();
        // a.png is 64 x 32 pixels: 32 x 16 points centred on (100, 100).
        item = MenuImageItem::create("/pics/a.png", "/pics/b.png", [this](MenuImageItem*) { ++taps; });
        item->setPosition(100, 100);
        menu = engine::Menu::create({item});
        scene->addChild(menu);
        // Whatever the menu does not take falls through to this one.
        auto* below = engine::TouchListener::create();
        // Returns false so that it never claims a touch: it counts presses and hears nothing of
        // the move or the end.
        below->began = [this](engine::Touch&) { return ++fellThrough, false; };
        director().getEventDispatcher().addWithFixedPriority(below, 1);
    }

    // Sends no move in between, so a lift elsewhere is judged by the end point alone.
    void tap(engine::Vec2 down, engine::Vec2 up) {
        director().touchBegan(down);
        director().touchEnded(up);
    }

    engine::Scene* scene = nullptr;
    engine::Menu* menu = nullptr;
    MenuImageItem* item = nullptr;
    int taps = 0, fellThrough = 0;
};

struct TapCase {
    const char* name;
    // A plain function pointer, which only lambdas without captures convert to, so the menu and
    // the item come in as arguments. Null means the row needs no preparation.
    void (*prepare)(engine::Menu*, MenuImageItem*);
    engine::Vec2 down, up;
    int taps, fellThrough;
};

// The item reaches 16 points sideways and 8 up from (100, 100), so (116, 108) is its very corner
// and x 120 is outside. In the lifted-elsewhere row the menu still takes the press, so both counts
// stay 0. With the menu moved by 200, the item is hit at x 300.
const TapCase kTaps[] = {
    {"tap on the item", nullptr, {100, 100}, {101, 99}, 1, 0},
    {"the item's edge still hits", nullptr, {116, 108}, {116, 108}, 1, 0},
    {"beside the item falls through", nullptr, {120, 100}, {120, 100}, 0, 1},
    {"lifted elsewhere does not tap", nullptr, {100, 100}, {300, 300}, 0, 0},
    {"a disabled menu takes nothing", [](engine::Menu* m, MenuImageItem*) { m->setEnabled(false); }, {100, 100},
     {100, 100}, 0, 1},
    {"a disabled item takes nothing", [](engine::Menu*, MenuImageItem* i) { i->setEnabled(false); }, {100, 100},
     {100, 100}, 0, 1},
    {"a hidden item takes nothing", [](engine::Menu*, MenuImageItem* i) { i->setVisible(false); }, {100, 100},
     {100, 100}, 0, 1},
    {"items are hit in the menu's space",
     [](engine::Menu* m, MenuImageItem*) { m->setPosition(200, 0); }, {300, 100}, {300, 100}, 1, 0},
};

TEST_F(MenuTap, Table) {
    for (const TapCase& c : kTaps) {
        SCOPED_TRACE(c.name);
        // All rows share one menu and item, so whatever the previous row's prepare changed is put
        // back first.
        menu->setEnabled(true);
        menu->setPosition(0, 0);
        item->setEnabled(true);
        item->setVisible(true);
        taps = fellThrough = 0;
        if (c.prepare) c.prepare(menu, item);
        tap(c.down, c.up);
        EXPECT_EQ(taps, c.taps);
        EXPECT_EQ(fellThrough, c.fellThrough);
    }
}

// Sliding off the item shows the normal picture but does not give up the press: sliding back shows
// the pressed one again, and the lift still counts as a tap.
TEST_F(MenuTap, PressedPictureWhileHeld) {
    director().touchBegan({100, 100});
    EXPECT_EQ(item->imageName(), "/pics/b.png");
    director().touchMoved({300, 300});
    EXPECT_EQ(item->imageName(), "/pics/a.png");
    director().touchMoved({100, 100});
    EXPECT_EQ(item->imageName(), "/pics/b.png");
    director().touchEnded({100, 100});
    EXPECT_EQ(item->imageName(), "/pics/a.png");
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuTap, ATapMayRemoveTheMenu) {
    // After a frame the pool no longer holds the menu, so removing it inside the callback can free
    // it, closer included, while the tap is still being handled.
    frames(1);
    auto* closer = MenuImageItem::create("/pics/c.png", "", [this](MenuImageItem*) { menu->removeFromParent(); });
    closer->setPosition(500, 500);
    menu->addChild(closer);
    tap({500, 500}, {500, 500});
    EXPECT_TRUE(scene->getChildren().empty());
    EXPECT_EQ(director().getEventDispatcher().count(), 1u);  // the menu's listener went with it
    tap({100, 100}, {100, 100});
    EXPECT_EQ(taps, 0);
}

TEST_F(MenuTap, ListensOnlyWhileRunning) {
    auto& events = director().getEventDispatcher();
    EXPECT_EQ(events.count(), 2u);
    // Keeps the menu alive between leaving the scene and being added again, when no parent holds
    // it.
    engine::RefPtr<engine::Menu> keep(menu);
    menu->removeFromParent(false);
    EXPECT_EQ(events.count(), 1u);
    scene->addChild(menu);
    EXPECT_EQ(events.count(), 2u);
    tap({100, 100}, {100, 100});
    EXPECT_EQ(taps, 1);
}

}  // namespace

namespace {

// A scene that leaves removes every listener before its fade; its menu then exits with the
// scene, and must not touch the listener the dispatcher already let go.
TEST_F(MenuTap, ExitsCleanlyAfterEveryListenerWasRemoved) {
    // This also drops the fixture's own below listener, so the tap at the end has nobody left to
    // reach.
    director().getEventDispatcher().removeAll();
    engine::autoreleasePool::drain();
    menu->removeFromParent();
    engine::autoreleasePool::drain();
    tap({100, 100}, {100, 100});
    EXPECT_EQ(taps, 0);
}

}  // namespace
