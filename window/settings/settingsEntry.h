// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Настройки» at the end of the journal page's row of buttons: it opens the
// teacher's dialog, which keeps what was chosen in the user's file, and
// hands that on. While the class's file
// locks the settings there is no button; when that file could not be read,
// a line in its place says so, since the lesson then runs at the defaults.

#include "settings/labSettings.h"

#include <QObject>

#include <functional>

class QLabel;
class QPushButton;
class QWidget;

class SettingsEntry : public QObject
{
    Q_OBJECT

public:
    // The dialog opens with what inEffect gives.
    SettingsEntry(const LabSettings &settings, std::function<lab::TeacherSettings()> inEffect, QWidget *page);

    // Null while the settings are locked.
    QPushButton *button() const { return button_; }

    // Opens the dialog, as the button does.
    void open();

signals:
    void chosen(const lab::TeacherSettings &teacher);

private:
    QString userFile;
    std::function<lab::TeacherSettings()> inEffect;
    QWidget *page;
    QPushButton *button_ = nullptr;
};
