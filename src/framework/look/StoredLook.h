#pragma once
// Her look in the settings (key "look", LookText.h), so a returning player finds her as she left
// her. The settings are the only record: the look is read where it is needed and each choice is
// written as it takes effect.
#include "framework/look/Look.h"

#include <functional>

namespace look {

/// The look the settings keep; the default when none is kept. A kept text that cannot be read
/// (damaged: the default look; a member that names nothing here: that choice) is logged once.
Look stored();

/// Changes the kept look by `change` and stores it when anything changed, keeping whatever the
/// kept text holds that this game does not know.
void record(const std::function<void(Look&)>& change);

}  // namespace look
