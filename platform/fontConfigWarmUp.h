// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the font configuration ahead, beside the program's connecting to the
// display (sideTask.h), so that the window's first line of text finds it
// read: fontconfig's files take a few milliseconds, and nothing else at
// start waits for them.

namespace platform {

// fontconfig installs its configuration atomically, so Qt's own FcInit
// meanwhile either finds it or reads it too; a failure here leaves Qt's
// call to meet it.
void warmUpFontConfig();

} // namespace platform
