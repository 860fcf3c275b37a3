// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line, read before the window system is reached so
// that --help and --version work on a text console too.

#include "labSettings.h"

#include <QList>

struct LabOptions {
    // --keep-display: the lab runs at the display mode it finds.
    bool keepDisplay = false;
    // The teacher's settings given for this run, by their keys in the files.
    QList<SettingChoice> teacherChoices;
};

// Reads the options. --help and --version print their text and end the
// program with status 0; an unknown option ends it with a message and 1.
LabOptions readCommandLine(int argc, char *argv[]);
