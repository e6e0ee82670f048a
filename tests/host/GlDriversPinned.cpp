// Mesa's GL drivers stay loaded for the whole program, so the leak check is about our code (see
// GlDriversPinned.h).
#include "GlDriversPinned.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kPinned =
    ::testing::AddGlobalTestEnvironment(new moonvale::test::GlDriversPinned);

}  // namespace
