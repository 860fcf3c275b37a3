// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told of each of the form's controls that does not
// name itself: a Russian name and, where it helps, a description, set once
// the controls exist, and again for a page built later: the controls of a
// page not yet built are passed over. The read-outs name themselves by what
// they show.

class QWidget;

void nameControls(QWidget &form);
