// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab's settings: the teacher's choices for the lesson and where the
// journal keeps its reports. Read once at start from two INI files, the
// user's and the class's system-wide one, with the command line's choices
// for one run over them, and handed to the window.
//
//   user:   $XDG_CONFIG_HOME/interference/interference.conf
//   system: interference/interference.conf in the first folder of
//           $XDG_CONFIG_DIRS that has one (/etc/xdg when it is unset)
//
// A user's value overrides the system's, unless the system file says
// locked=true: then only the system file counts and the settings dialog is
// hidden, so pupils cannot change the task. The lock fails closed: any
// locked= that is not plainly false locks, and so does a system file that is
// there but cannot be read (then at the defaults).

#include "teacherSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

struct LabSettings {
    lab::TeacherSettings teacher;
    bool locked = false;
    // The class's file is there but could not be read: locked, at the defaults.
    bool classFileUnread = false;
    QString reportFolder;
    // [class] folder=: the class's shared folder, where pupils hand in and
    // the teacher reads; empty: nothing is handed in.
    QString classFolder;
    // Where «Настройки» keeps the teacher's choices; empty: nowhere.
    QString userFile;
};

struct SettingsFiles {
    QString user;
    QString system; // empty: no class file

    // The files the XDG variables name, through QStandardPaths' folders only.
    static SettingsFiles standard();
};

// Reads both files. Each value it cannot use is one line in problems, naming
// file, key and value, and that key keeps its default.
LabSettings readLabSettings(const SettingsFiles &files, QStringList &problems);

// A value as a message quotes it: its first characters only, on one line,
// with nothing that could pass for other text.
QString quotedValue(const QString &value);

// An option of the command line that sets one teacher's setting for a run.
struct SettingOption {
    const char *option;    // "sound-model"
    const char *key;       // its key in the files, "soundModel"
    const char *valueName; // empty for a switch, which sets "true"
    const char *help;      // Russian, for --help
};
extern const std::span<const SettingOption> kSettingOptions;

// A value the command line gives: the option's key and the text given.
struct SettingChoice {
    QString key;
    QString value;
};

// Sets the choices over the settings, all of them or, when one is bad or the
// settings are locked, none: then returns the one line that says why.
QString applyCommandLine(LabSettings &settings, const QList<SettingChoice> &choices);

// Keeps the teacher's settings in the user's file, its other keys as they
// were; empty when they were written, else why not (the file then stays as
// it was).
QString saveTeacherSettings(const QString &userFile, const lab::TeacherSettings &teacher);
