// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line, read before the window system is reached so
// that --help and --version work on a text console too.

#include "language/labLanguage.h"
#include "settings/labSettings.h"

#include <QList>

struct LabOptions {
    // --keep-display: the lab runs at the display mode it finds.
    bool keepDisplay = false;
    // --lang ru|en, or else the user's locale.
    LabLanguage language = LabLanguage::Russian;
    // --class FOLDER: the teacher's view of the class's folder instead of the lab.
    QString classFolder;
    // The teacher's settings given for this run, by their keys in the files.
    QList<SettingChoice> teacherChoices;
};

// Reads the options. --help and --version print their text, in the lab's
// language, and end the program with status 0; an unknown option or
// language ends it with a message and 1.
LabOptions readCommandLine(int argc, char *argv[]);
