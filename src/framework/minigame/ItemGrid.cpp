/*
 * Keeps the thumbnails in one flat table and shows a page by switching visibility flags. A scene
 * sets the extent and the grid nodes first, then makes the thumbnails; after that, opening a
 * category or turning a page changes the current indices and goes through gridFun. The hit tests
 * only read that state and leave it to the scene to act on a tap. Lookups are bounds-checked and
 * answer null, so the loops can also run over a table that was never filled.
 */
#include "framework/minigame/ItemGrid.h"

#include "framework/minigame/TouchPoints.h"

#include <engine/Log.h>
#include <engine/Sprite.h>

void ItemGrid::gridFun() {
    hideThumbnails();
    for (int slot = 0; slot < slotsPerPage; ++slot)
        if (engine::Sprite* t = thumbnail(currentCategory, currentPage, slot)) t->setVisible(true);
}

void ItemGrid::gridFunOut() {
    hideThumbnails();
    hideGrid();
}

engine::Sprite* ItemGrid::thumbnail(int category, int page, int slot) const {
    if (!withinExtent(category, page, slot)) return nullptr;
    return thumbnails_[tableIndex(category, page, slot)];
}

void ItemGrid::setGridNodes(engine::Node* grid, engine::Node* forwardArrow, engine::Node* backwardArrow) {
    itemGrid_ = grid;
    forwardArrow_ = forwardArrow;
    backwardArrow_ = backwardArrow;
}

void ItemGrid::makeThumbnails(const std::vector<engine::Vec2>& slotPositions,
                              const std::function<std::string(int, int)>& picture, int z) {
    // Checked before anything is made, since the table has fixed strides: an eleventh slot would
    // share its entry with the next page's first. The three counts and the panel must be set
    // before this call.
    if (categoryCount > kMaxCategories || pageCount > kMaxPages || slotsPerPage > kMaxSlots ||
        static_cast<int>(slotPositions.size()) < slotsPerPage || !itemGrid_) {
        engine::logLine("minigame", "a grid of %d x %d x %d with %zu slot positions does not fit; no thumbnails made",
                        categoryCount, pageCount, slotsPerPage, slotPositions.size());
        return;
    }
    for (int category = 0; category < categoryCount; ++category)
        for (int page = 0; page < pageCount; ++page)
            for (int slot = 0; slot < slotsPerPage; ++slot) {
                // With 8 slots a page, slot 3 of page 1 gets index 11, and the tag carries the
                // same number.
                const int index = page * slotsPerPage + slot;
                engine::Sprite* t = engine::Sprite::create(picture(category, index));
                t->setPosition(slotPositions[slot]);
                t->setTag(index);
                itemGrid_->addChild(t, z);
                thumbnails_[tableIndex(category, page, slot)] = t;
            }
}

void ItemGrid::openCategory(int category) {
    // A category outside the extent shows an empty panel, because each lookup for it gives null.
    currentCategory = category;
    if (itemGrid_) itemGrid_->setVisible(true);
    gridFun();
}

void ItemGrid::turnPageForward() {
    if (pageCount <= 0) return;
    // With 3 pages, page 2 goes on to 0; the guard above keeps the remainder from dividing by
    // zero.
    currentPage = (currentPage + 1) % pageCount;
    gridFun();
}

void ItemGrid::turnPageBack() {
    if (pageCount <= 0) return;
    currentPage = currentPage == 0 ? pageCount - 1 : currentPage - 1;
    gridFun();
}

bool ItemGrid::forwardArrowHit(engine::Vec2 worldPoint) const {
    return forwardArrow_ && forwardArrow_->isVisible() && minigame::hitInParent(forwardArrow_, worldPoint);
}

bool ItemGrid::backwardArrowHit(engine::Vec2 worldPoint) const {
    return backwardArrow_ && backwardArrow_->isVisible() && minigame::hitInParent(backwardArrow_, worldPoint);
}

std::optional<ItemGrid::Pick> ItemGrid::pickThumbnail(engine::Vec2 worldPoint, PickWhen when) const {
    // hideGrid clears only the panel's flag, so thumbnails can still be flagged visible behind a
    // hidden panel; this mode rules them out.
    if (when == PickWhen::ThumbnailAndGridShown && !(itemGrid_ && itemGrid_->isVisible())) return std::nullopt;
    for (int page = 0; page < pageCount; ++page)
        for (int slot = 0; slot < slotsPerPage; ++slot) {
            engine::Sprite* t = thumbnail(currentCategory, page, slot);
            // The pages share their slot positions, so the visibility test is what singles out the
            // page on show.
            if (t && t->isVisible() && minigame::hitInParent(t, worldPoint))
                return Pick{t, page, slot, page * slotsPerPage + slot};
        }
    return std::nullopt;
}

void ItemGrid::hideThumbnails() {
    for (int category = 0; category < categoryCount; ++category)
        for (int page = 0; page < pageCount; ++page)
            for (int slot = 0; slot < slotsPerPage; ++slot)
                if (engine::Sprite* t = thumbnail(category, page, slot)) t->setVisible(false);
}

void ItemGrid::hideGrid() {
    if (itemGrid_) itemGrid_->setVisible(false);
}

bool ItemGrid::withinExtent(int category, int page, int slot) const {
    return category >= 0 && category < categoryCount && category < kMaxCategories && page >= 0 &&
           page < pageCount && page < kMaxPages && slot >= 0 && slot < slotsPerPage && slot < kMaxSlots;
}
