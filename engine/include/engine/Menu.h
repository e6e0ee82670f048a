#pragma once
// A menu of picture buttons. The menu takes the touch itself (scene-graph priority, swallowing)
// when one of its visible items is under the finger, shows the item's pressed picture while held,
// and calls the item's callback when the finger is lifted over it.
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <functional>
#include <vector>

namespace engine {

class MenuImageItem : public Sprite {
public:
    /// Item with a normal and a pressed picture and a tap callback.
    static MenuImageItem* create(const std::string& normal, const std::string& pressed,
                                 std::function<void(MenuImageItem*)> onTap);
    /// Swaps both pictures (e.g. a sound button turning off).
    void setPictures(const std::string& normal, const std::string& pressed);
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    void setPressed(bool p);
    void activate();
    const char* typeName() const override { return "menuitem"; }

protected:
    MenuImageItem() = default;
    template <class T, class... A> friend T* makeAutoreleased(A&&...);
    std::string normal_, pressed_;
    std::function<void(MenuImageItem*)> onTap_;
    bool enabled_ = true;
    bool pressedShown_ = false;
};

class TouchListener;

class Menu : public Layer {
public:
    /// Menu holding `items` (retained as children). The menu itself sits at (0, 0).
    static Menu* create(std::vector<MenuImageItem*> items);
    /// A disabled menu takes no touches (it still draws when visible).
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "menu"; }

protected:
    Menu() = default;
    ~Menu() override;
    template <class T, class... A> friend T* makeAutoreleased(A&&...);
    MenuImageItem* itemAt(Vec2 world) const;
    /// The item shown pressed under the finger (retained while held); nullptr lets go.
    void hold(MenuImageItem* item);
    bool enabled_ = true;
    RefPtr<TouchListener> listener_;  // kept alive: a removeAll elsewhere must not leave it dangling
    MenuImageItem* held_ = nullptr;
};

}  // namespace engine
