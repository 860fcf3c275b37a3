// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Настройки»: the teacher's choices for the lesson, in standard controls a
// keyboard and a screen reader reach. It shows the settings it is given and,
// when accepted, keeps the ones chosen in the user's file and hands them
// back. When they cannot be written it stays open with the choice as made
// and says so; accepted then, they count for this run only.

#include "teacherSettings.h"

#include <QDialog>

namespace accessibility {
class LiveAnnouncer;
}
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // Keeps them in userFile; empty: nowhere.
    SettingsDialog(const lab::TeacherSettings &settings, const QString &userFile, QWidget *parent);

    lab::TeacherSettings chosen() const;

    void accept() override;

private:
    QString userFile;
    // Shown once they could not be written.
    QLabel *notKept;
    QPushButton *okButton;
    accessibility::LiveAnnouncer *announcer;

    void showClassDeal();

    QComboBox *soundModel;
    QComboBox *phase;
    QComboBox *leftLevel;
    QComboBox *rightLevel;
    QCheckBox *hiddenFrequency;
    QCheckBox *gradeAnswer;
    QSpinBox *tolerance;
    QComboBox *expectedShown;
    QSpinBox *expectedShownTries;
    QCheckBox *classDeal;
    QSpinBox *classSeed;
    // Which letter plays which frequency under the class's deal.
    QLabel *classDealShown;
    // Kept as given: only the class's file deals per pupil.
    bool hiddenPerPupil;
};
