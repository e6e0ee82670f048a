#pragma once
// What the game does with each reply of the host. Runs on the host's thread: only settings writes
// and a send.
namespace bridge {

/// The banner is `height` screen pixels high: the next scenes squeeze under it.
void onReturnFromBanner(int height);
/// A rewarded-video event: 0 ready, 5 not ready, 10-13 / 20-23 / 30-33 watched to the end.
void onReturnFromUnity(int code);

}  // namespace bridge
