// The checkout, once the tenth item is in the trolley: the store clears, the counter comes in,
// three taps on the bag each scan one and bring the next, the fourth shows the total, and a tap on
// the cash the girl holds out pays. Nothing follows the payment; the buttons lead away.
#include "games/shopping/GamePlaySceneShopping.h"

#include "framework/Steps.h"
#include "framework/minigame/Timelines.h"
#include "framework/minigame/TouchPoints.h"

#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Sprite.h>

#include <string>

namespace {

constexpr const char* kPaymentLayout = "ShoppingPayment.csb";
constexpr const char* kDoneSound = "sounds/when-shopping-done.mp3";
constexpr const char* kPaymentSound = "sounds/paymenttime.mp3";
constexpr int kScannerFrame = 110;
// The bag is tapped once more than this: taps one to three each bring the next bag, and the fourth
// finds scans_ at 3 and shows the total.
constexpr int kScansBeforeTotal = 3;
constexpr engine::Vec2 kForwardAtCheckout{110, 560};
constexpr float kPointerAtCashRotation = 90;
constexpr engine::Vec2 kPointerAtCash{397, 469.71f};

}  // namespace

// payment_ has to be found first, since it is passed on to the timeline and the other four nodes
// are searched for beneath it.
void GamePlaySceneShopping::loadCheckout() {
    payment_ = engine::layout::find(root_, "PaymentBg");
    paymentTimeline_ = minigame::heldTimeline(payment_, kPaymentLayout);
    bag_ = engine::layout::find<engine::Sprite>(payment_, "bag");
    price_ = engine::layout::find<engine::Sprite>(payment_, "price");
    total_ = engine::layout::find(payment_, "TotalPrice");
    cash_ = engine::layout::find(payment_, "DummyCash");
}

// Clearing matches neither branch of checkoutTouch, so taps on the bag or the cash do nothing
// until the last step sets BagWaiting, 2 + 2 + 1 = 5 seconds later.
void GamePlaySceneShopping::startCheckout() {
    phase_ = Phase::Clearing;
    playEffect(kDoneSound);
    endSparkle_->restart();
    using framework::call;
    using framework::wait;
    runAction(framework::steps({
        wait(2), call([this] { storeTimeline_->play("RemoveBg", false); }),
        wait(2), call([this] {
            nextButton_->setPosition(kForwardAtCheckout);
            // Turned towards the cash, but shown only once the cash is held out.
            handPointer_->setRotation(kPointerAtCashRotation);
            handPointer_->setPosition(kPointerAtCash);
            paymentTimeline_->play("bagCome", false);
        }),
        wait(1), call([this] {
            playEffect(kPaymentSound);
            paymentTimeline_->play("BagAni", true);
            phase_ = Phase::BagWaiting;
        }),
    }));
}

void GamePlaySceneShopping::checkoutTouch(engine::Vec2 world) {
    if (phase_ == Phase::BagWaiting && minigame::hitInParent(bag_, world)) {
        // Leaving BagWaiting before the waits start keeps a second tap on the same bag from
        // queueing another scanStep, which would count that bag twice.
        phase_ = Phase::Scanning;
        paymentTimeline_->gotoFrameAndPause(kScannerFrame);
        paymentTimeline_->play("ScanneWorking", false);
        using framework::call;
        using framework::wait;
        // scanStep comes 0.5 + 1 + 1.5 = 3 seconds after the tap; the effects are stopped halfway,
        // at 1.5 seconds.
        runAction(framework::steps({
            wait(0.5f),
            wait(1), call([this] { stopAllEffect(); }),
            wait(1.5f), call([this] { scanStep(); }),
        }));
    }
    if (phase_ == Phase::CashHeldOut && minigame::hitInParent(cash_, world)) {
        // Paid matches neither branch, so a second tap on the cash cannot start the payment again.
        phase_ = Phase::Paid;
        handPointer_->setVisible(false);
        girlAction_->play("RemoveCash", false);
        paymentTimeline_->play("CashMoveOnMachine", false);
        using framework::call;
        using framework::wait;
        runAction(framework::steps({
            wait(1.5f), call([this] {
                girlAction_->play("RemovePaymentHand", false);
                endSparkle_->restart();
            }),
        }));
    }
}

// Runs at the end of a tap's scan, with the phase still Scanning. Both paths set the next phase
// only in their last step, so bag and cash ignore taps while things move.
void GamePlaySceneShopping::scanStep() {
    using framework::call;
    using framework::wait;
    if (scans_ == kScansBeforeTotal) {
        total_->setVisible(true);
        endSparkle_->restart();
        runAction(framework::steps({
            wait(2), call([this] { girlAction_->play("CashPaymentHandUp", false); }),
            wait(0.5f), call([this] {
                girlAction_->play("CashPaymentExp", true);
                handPointer_->setVisible(true);
                phase_ = Phase::CashHeldOut;
            }),
        }));
        return;
    }
    ++scans_;
    // Picture numbers run one ahead of the scans done: the first scan makes scans_ 1 and loads
    // 2.png for both price and bag, the third loads 4.png.
    const std::string n = std::to_string(scans_ + 1);
    price_->setTexture("Shopping/Price/" + n + ".png");
    bag_->setTexture("Shopping/Bag/" + n + ".png");
    // The new bag takes taps 0.5 + 1 = 1.5 seconds after its picture is swapped in.
    runAction(framework::steps({
        wait(0.5f), call([this] { paymentTimeline_->play("bagCome", false); }),
        wait(1), call([this] {
            paymentTimeline_->play("BagAni", true);
            phase_ = Phase::BagWaiting;
        }),
    }));
}
