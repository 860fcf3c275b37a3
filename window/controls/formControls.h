// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's controls are described by small records (name, place, text,
// font) and made by the functions here, so that each page reads as a table.
// Every control gets its designed name as its object name.

#include <QColor>
#include <QFont>
#include <QRect>

#include "controls/groupBox.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// All the window's texts are set in Arial; fontconfig maps it to a
// metric-compatible face (Liberation Sans on Debian) with Cyrillic letters.
struct FontSpec {
    int pixelSize; // height of the letters without internal leading
    bool bold = false;
    bool italic = false;
};

inline constexpr FontSpec kArial15Bold{15, true, false};
inline constexpr FontSpec kArial16{16, false, false};
inline constexpr FontSpec kArial16Bold{16, true, false};
inline constexpr FontSpec kArial16BoldItalic{16, true, true};
inline constexpr FontSpec kArial21{21, false, false};

QFont arialFont(FontSpec control);

inline constexpr QColor kWhite(255, 255, 255);
inline constexpr QColor kGreen(0, 128, 0);
inline constexpr QColor kGrey(128, 128, 128);

enum LabelOption {
    AutoSize = 1,  // the label takes the size of its text
    WordWrap = 2,  // long lines wrap at word boundaries within the width
    Centred = 4,   // the text is centred across the width
};

// The records' texts are in Russian, marked QT_TRANSLATE_NOOP("TForm1", ...)
// where they hold words; a control shows its text translated in that context.
inline constexpr char kControlTexts[] = "TForm1";

struct LabelSpec {
    const char *name;
    QRect geometry;
    const char *text;
    FontSpec font;
    int options = 0;
    QColor colour = {}; // invalid: the window-text colour
};

struct ButtonSpec {
    const char *name;
    QRect geometry;
    const char *text;
    FontSpec font;
    // One of a group of choices: checkable, and a click checks it but never
    // unchecks it; choosing another of the group is what releases it. Such
    // buttons are left out of a QButtonGroup, which would drop the unchosen
    // ones from the tab chain.
    bool choice = false;
};

GroupBox *addGroupBox(QWidget *parent, const char *name, QRect geometry, GroupBox::Frame frame);
QLabel *addLabel(QWidget *parent, const LabelSpec &control);
QPushButton *addButton(QWidget *parent, const ButtonSpec &control);
QLineEdit *addEdit(QWidget *parent, const char *name, QRect geometry, FontSpec font);
