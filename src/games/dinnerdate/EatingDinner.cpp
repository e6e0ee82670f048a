// The last two phases of the dinner date. The boy holds out a ring; a tap gives it to the girl,
// the hearts rise and the first dish comes. Then six dishes, one at a time: a tap makes the girl
// eat or drink the one offered, after which one expression button lights up; a tap on it makes
// both of them show that expression, the hearts rise again and the next dish is offered. After
// the sixth nothing more comes; the player leaves by next or home. At most one of the ring, the
// dishes and the expression buttons answers at any time, and each answers once.
#include "games/dinnerdate/GamePlaySceneEating.h"

#include "framework/Numbered.h"
#include "framework/Steps.h"
#include "framework/minigame/TouchPoints.h"

#include <engine/Layout.h>
#include <engine/Sprite.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kDrinkSound = "sounds/drink.mp3";
constexpr const char* kEatSound = "sounds/eat2.mp3";
// The girl about the ring and each dish, and the hearts after each expression.
constexpr const char* kGreetingVoices = "sounds/ShoppingExp/";
constexpr int kGreetingVoiceCount = 6;
constexpr const char* kHeartsVoices = "sounds/EatingExpbtn/";
constexpr int kHeartsVoiceCount = 3;

// The boy action timeline's frame before the ring travels to the girl.
constexpr int kRingHeldOut = 380;

// A dish: where the work timeline stands while it is eaten, what it sounds like, and what
// follows: the bite or sip after 0.5 s; a drink is then swallowed for 2 s with every sound
// stopped (after the first drink the girl speaks there); 1 s later she speaks if she has not,
// the burst goes off and an expression button lights up.
struct Dish {
    int pausedAt;
    const char* sound;
    float swallow;        // 0: no swallowing step
    bool speaksSwallowed;
};
constexpr Dish kDishTable[GamePlaySceneEating::kDishes] = {
    {230, kDrinkSound, 2.0f, true}, {410, kEatSound, 0, false}, {520, kEatSound, 0, false},
    {620, kDrinkSound, 2.0f, false}, {800, kEatSound, 0, false}, {910, kEatSound, 0, false},
};

// An expression: where the expression timeline stands, the characters' animation, how long it
// lasts before the hearts, and whether its button goes once tapped.
struct Expression {
    int pausedAt;
    const char* animation;
    float hearts;
    bool hideButton;
};
constexpr Expression kExpressionTable[GamePlaySceneEating::kDishes] = {
    {110, "GirlExpress0", 4.1666f, true}, {160, "GirlExpress1", 3.1666f, false}, {210, "GirlExpress2", 3.0f, false},
    {110, "GirlExpress0", 4.1666f, true}, {160, "GirlExpress1", 3.1666f, false}, {210, "GirlExpress2", 3.0f, false},
};

using framework::numbered;

}  // namespace

void GamePlaySceneEating::findDinner() {
    dinnerPanel_ = engine::layout::find(root_, "PartTwoBg");
    ringArea_ = engine::layout::find(dinnerPanel_, "dummyRing");
    ringStar_ = engine::layout::find(dinnerPanel_, "indicateStar");
    engine::Node* expressionBar = engine::layout::find(dinnerPanel_, "ExpBg/ButtonGrid");
    for (int i = 0; i < kDishes; ++i) {
        expressionButtons_[i] = engine::layout::find(expressionBar, numbered("exp", i + 1));
        dishes_[i] = engine::layout::find(dinnerPanel_, numbered("Eatitem", i));
    }
}

// The end of the guitar repair: the boy holds the ring out, and the star points at it.
void GamePlaySceneEating::ringIsReady() {
    timeline(Animated::BoyAction)->play("RingAni1", true);
    phase_ = Phase::Ring;
    ringStar_->setVisible(true);
}

void GamePlaySceneEating::ringAnswers(engine::Vec2 world) {
    if (phase_ != Phase::Ring || !minigame::hitInParent(ringArea_, world)) return;
    phase_ = Phase::Dinner;
    ringStar_->setVisible(false);
    engine::Timeline* boy = timeline(Animated::BoyAction);
    boy->gotoFrameAndPause(kRingHeldOut);
    boy->play("RingMoveToGirl", false);
    runAction(framework::steps({
        framework::wait(1.0f), framework::call([this] {
            playGreeting();
            timeline(Animated::BoyAction)->play("RemoveRingHand", false);
            timeline(Animated::GirlAction)->play("GirlExpress0", false);
        }),
        framework::wait(4.1666f), framework::call([this] { timeline(Animated::Hearts)->play("ani", false); }),
        framework::wait(1.0f), framework::call([this] { celebrate(); }),
        framework::wait(2.0f), framework::call([this] { timeline(Animated::Work)->play("EatAbleItemCome", false); }),
        framework::wait(2.0f), framework::call([this] { timeline(Animated::Expression)->play("GridCome", false); }),
        framework::wait(1.0f), framework::call([this] { offerDish(0); }),
    }));
}

void GamePlaySceneEating::playGreeting() { playEffect(randomLine(kGreetingVoices, kGreetingVoiceCount)); }

void GamePlaySceneEating::offerDish(int course) {
    timeline(Animated::Work)->play(numbered("itemAni", course), true);
    course_ = course;
    serving_ = Serving::Dish;
}

void GamePlaySceneEating::lightExpression(int course) {
    timeline(Animated::Expression)->play(numbered("ExbtnAni", course % 3), true);
    serving_ = Serving::Expression;
}

void GamePlaySceneEating::dishAnswers(engine::Vec2 world) {
    const int j = course_;
    if (serving_ != Serving::Dish || !minigame::hitInParent(dishes_[j], world)) return;
    serving_ = Serving::Nothing;
    const Dish& dish = kDishTable[j];
    engine::Timeline* work = timeline(Animated::Work);
    work->gotoFrameAndPause(dish.pausedAt);
    work->play(numbered("Eat", j), false);
    std::vector<engine::Action*> steps{framework::wait(0.5f),
                                       framework::call([this, sound = dish.sound] { playEffect(sound); })};
    if (dish.swallow > 0) {
        steps.push_back(framework::wait(dish.swallow));
        steps.push_back(framework::call([this, speaks = dish.speaksSwallowed] {
            stopAllEffect();
            if (speaks) playGreeting();
        }));
    }
    steps.push_back(framework::wait(1.0f));
    steps.push_back(framework::call([this, j, spoke = dish.speaksSwallowed] {
        if (!spoke) playGreeting();
        celebrate();
        lightExpression(j);
    }));
    runAction(framework::steps(std::move(steps)));
}

void GamePlaySceneEating::expressionAnswers(engine::Vec2 world) {
    const int i = course_;
    if (serving_ != Serving::Expression || !minigame::hitInParent(expressionButtons_[i], world)) return;
    serving_ = Serving::Nothing;
    const Expression& expression = kExpressionTable[i];
    timeline(Animated::Expression)->gotoFrameAndPause(expression.pausedAt);
    if (expression.hideButton) expressionButtons_[i]->setVisible(false);
    timeline(Animated::GirlAction)->play(expression.animation, false);
    timeline(Animated::BoyAction)->play(expression.animation, false);
    runAction(framework::steps({
        framework::wait(expression.hearts), framework::call([this] {
            timeline(Animated::Hearts)->play("ani", false);
            playEffect(randomLine(kHeartsVoices, kHeartsVoiceCount));
        }),
        framework::wait(1.0f), framework::call([this] { celebrate(); }),
        framework::wait(1.0f), framework::call([this, i] {
            if (i + 1 < kDishes) offerDish(i + 1);
        }),
    }));
}
