/*
 * Turns a touch on a picture item into a tap. Between onEnter and onExit the menu has a touch
 * listener that claims a touch beginning on an item, shows the item pressed while the finger is
 * over it and activates it if the touch ends there. held_ owns a reference to that item, and
 * changes to it go through hold.
 */
#include <engine/Director.h>
#include <engine/Events.h>
#include <engine/Menu.h>

#include <utility>

namespace engine {

MenuImageItem* MenuImageItem::create(const std::string& normal, const std::string& pressed,
                                     std::function<void(MenuImageItem*)> onTap) {
    MenuImageItem* item = makeAutoreleased<MenuImageItem>();
    item->normal_ = normal;
    item->pressed_ = pressed;
    item->onTap_ = std::move(onTap);
    item->setTexture(normal);
    return item;
}

void MenuImageItem::setPictures(const std::string& normal, const std::string& pressed) {
    normal_ = normal;
    pressed_ = pressed;
    // Refreshes whichever picture is due now, even in the middle of a press.
    setTexture(pressedShown_ && !pressed_.empty() ? pressed_ : normal_);
}

void MenuImageItem::setPressed(bool p) {
    if (p == pressedShown_) return;
    pressedShown_ = p;
    // An item without a pressed picture keeps its normal one while held.
    setTexture(p && !pressed_.empty() ? pressed_ : normal_);
}

void MenuImageItem::activate() {
    if (enabled_ && onTap_) onTap_(this);
}

Menu* Menu::create(std::vector<MenuImageItem*> items) {
    Menu* menu = makeAutoreleased<Menu>();
    for (MenuImageItem* item : items) menu->addChild(item);
    return menu;
}

// held_ has a reference of its own, apart from the one in the child list.
Menu::~Menu() { hold(nullptr); }

namespace {
bool shownWithAncestors(const Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}
}  // namespace

MenuImageItem* Menu::itemAt(Vec2 world) const {
    // Item boxes are given in the menu's space, so the point has to be converted first.
    const Vec2 local = convertToNodeSpace(world);
    const auto& kids = getChildren();
    // The item drawn on top wins where two overlap.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuImageItem*>(*it);
        if (item && item->isEnabled() && item->isVisible() && item->getBoundingBox().containsPoint(local))
            return item;
    }
    return nullptr;
}

void Menu::hold(MenuImageItem* item) {
    if (item == held_) return;
    // The new item is retained before the old one is let go. Null just ends the hold.
    if (item) item->retain();
    if (held_) {
        held_->setPressed(false);
        held_->release();
    }
    held_ = item;
    if (item) item->setPressed(true);
}

void Menu::onEnter() {
    Layer::onEnter();
    // A listener still in place is kept, so entering twice does not register two.
    if (listener_) return;
    TouchListener* l = TouchListener::create();
    // A claimed touch goes no further down; when began returns false, the listeners below still
    // get their turn.
    l->swallow = true;
    l->began = [this](Touch& t) {
        if (!enabled_ || !shownWithAncestors(this)) return false;
        MenuImageItem* item = itemAt(t.location);
        if (!item) return false;
        hold(item);
        return true;
    };
    l->moved = [this](Touch& t) {
        // Sliding off shows the item released but does not give it up, so sliding back presses it
        // again.
        if (held_) held_->setPressed(itemAt(t.location) == held_);
    };
    l->ended = [this](Touch& t) {
        // hold(nullptr) gives up the menu's reference, so this one must carry the item through the
        // tap.
        RefPtr<MenuImageItem> item(held_);
        hold(nullptr);
        // Last: the tap may close this menu, and the item stays alive through its own callback.
        if (item && itemAt(t.location) == item.get()) item->activate();
    };
    l->cancelled = [this](Touch&) { hold(nullptr); };
    Director::instance().getEventDispatcher().addWithSceneGraphPriority(l, this);
    listener_ = l;
}

void Menu::onExit() {
    if (listener_) {
        // The callbacks capture this, so they must not stay registered. Removal in mid-touch
        // brings no cancelled call, which is why hold(nullptr) follows.
        Director::instance().getEventDispatcher().remove(listener_.get());
        listener_ = RefPtr<TouchListener>();
    }
    hold(nullptr);
    Layer::onExit();
}

}  // namespace engine

