#pragma once
// The item grid of an activity: a panel of thumbnails, one page of `slotsPerPage` at a time, for
// the category whose button was tapped last. Every thumbnail of every category is made once, when
// the scene is built; all slots of one page share the scene's slot positions, so the pages lie on
// top of each other and only visibility tells them apart.
//
// The page is kept when another category opens: after turning to page 1 in one category, the
// next category opens on its page 1 too.
#include <engine/Geometry.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class ItemGrid {
public:
    static constexpr int kMaxCategories = 20;
    static constexpr int kMaxPages = 10;
    static constexpr int kMaxSlots = 10;

    virtual ~ItemGrid() = default;

    /// Every thumbnail hidden, then the `slotsPerPage` of (`currentCategory`, `currentPage`)
    /// shown. The grid panel itself is left as it is.
    virtual void gridFun();
    /// Every thumbnail hidden, then the grid panel.
    virtual void gridFunOut();

    /// The thumbnail at (category, page, slot); nullptr outside what was made.
    engine::Sprite* thumbnail(int category, int page, int slot) const;
    engine::Node* itemGrid() const { return itemGrid_; }

    // The extent of the thumbnail table that a scene fills, and where the grid stands.
    int categoryCount = 0;
    int pageCount = 0;
    int slotsPerPage = 0;
    int currentCategory = 0;
    int currentPage = 0;

protected:
    /// Which thumbnails count when picking: the tapped one shown, and in some scenes the panel too.
    enum class PickWhen { ThumbnailShown, ThumbnailAndGridShown };

    struct Pick {
        engine::Sprite* thumbnail = nullptr;
        int page = 0;
        int slot = 0;
        int index = 0;  // page x slotsPerPage + slot: the item's running index
    };

    /// The panel and its two page arrows (any may be a layout's stand-in).
    void setGridNodes(engine::Node* grid, engine::Node* forwardArrow, engine::Node* backwardArrow);
    /// Every thumbnail of the extent, `picture(category, index)` at slot position `slot`, added to
    /// the grid at `z` with its running index as tag.
    void makeThumbnails(const std::vector<engine::Vec2>& slotPositions,
                        const std::function<std::string(int category, int index)>& picture, int z);

    /// `currentCategory` = `category`, the panel shown, then the page as `gridFun` shows it.
    void openCategory(int category);
    /// One page on, wrapping after the last; then `gridFun`.
    void turnPageForward();
    /// One page back, wrapping from the first to the last; then `gridFun`.
    void turnPageBack();
    /// The arrow is shown (by its own flag) and `worldPoint` lands on it.
    bool forwardArrowHit(engine::Vec2 worldPoint) const;
    bool backwardArrowHit(engine::Vec2 worldPoint) const;
    /// The first thumbnail of the open category, page by page and slot by slot, that counts by
    /// `when` and that `worldPoint` lands on.
    std::optional<Pick> pickThumbnail(engine::Vec2 worldPoint, PickWhen when) const;
    /// Every thumbnail of the extent hidden.
    void hideThumbnails();
    void hideGrid();

    // Owned by the scene graph.
    engine::Node* itemGrid_ = nullptr;
    engine::Node* forwardArrow_ = nullptr;
    engine::Node* backwardArrow_ = nullptr;

private:
    static int tableIndex(int category, int page, int slot) { return category * 100 + page * 10 + slot; }
    bool withinExtent(int category, int page, int slot) const;

    // Room for 20 categories of 10 pages of 10 slots, at category x 100 + page x 10 + slot.
    std::array<engine::Sprite*, kMaxCategories * 100> thumbnails_{};
};
