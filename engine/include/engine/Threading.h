#pragma once
// Whether the program may start threads of its own. A web page has none unless it is served with
// cross-origin isolation, which the game's page does without: there the work that would go to a
// thread (decoding pictures, storing settings, the host's replies) is done on the main loop.
namespace engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

}  // namespace engine
