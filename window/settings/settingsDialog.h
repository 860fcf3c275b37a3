// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Настройки»: the teacher's choices for the lesson, in standard controls a
// keyboard and a screen reader reach. It shows the settings it is given and,
// when accepted, hands back the ones chosen.

#include "teacherSettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;

class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    SettingsDialog(const lab::TeacherSettings &settings, QWidget *parent);

    lab::TeacherSettings chosen() const;

private:
    QComboBox *soundModel;
    QComboBox *phase;
    QComboBox *leftLevel;
    QComboBox *rightLevel;
    QCheckBox *hiddenFrequency;
    QCheckBox *gradeAnswer;
    QSpinBox *tolerance;
    // Kept as given: only the class's file deals per pupil.
    bool hiddenPerPupil;
};
