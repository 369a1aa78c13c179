#pragma once

#include "platform/prompts.h"

#include <functional>

namespace korvane {

/// Runs a user's action. If it throws, tells the user what failed, in a box of that title, and returns false.
bool attempt(Prompts& user, const std::function<void()>& action, const QString& title = "Korvane");

} // namespace korvane
