// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asked before the bench opens when each pupil has hidden frequencies of
// their own: the deal comes from the name and class, so they come first.

#include <QDialog>

class QLineEdit;
class QPushButton;

class PupilNameDialog : public QDialog
{
    Q_OBJECT

public:
    PupilNameDialog(const QString &pupil, const QString &schoolClass, QWidget *parent);

    QString pupil() const;
    QString schoolClass() const;

private:
    void allowWhenNamed();

    QLineEdit *m_pupil;
    QLineEdit *m_class;
    QPushButton *m_ok;
};
