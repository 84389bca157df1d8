// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting in a test for what another thread or process does.
#pragma once

#include <chrono>
#include <functional>

// Waits for a condition that another thread or process makes true; false
// after the limit.
bool WaitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds limit = std::chrono::milliseconds(2000));
