// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Under a sanitizer the program runs several times slower and its threads
// are scheduled differently, so there the tests check what happens, not how
// soon; the plain build checks the time limits.

inline constexpr bool kSpeedChecked = !INTERFERENCE_SANITIZED;
