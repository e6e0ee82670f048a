#pragma once
// Shared timing rules of actions and schedules.
namespace engine::timing {

/// An interval counts as complete once its time is this close to the end, so that float frame
/// steps (three of 1/30 s) finish a 0.1 s wait on the third frame rather than the fourth.
constexpr double kEpsilon = 1e-4;

/// The duration of actions that never end.
constexpr float kEndless = 1e30f;

}  // namespace engine::timing
