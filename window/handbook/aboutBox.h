// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «О программе»: the lab's name, version, licence with its full text,
// homepage and the Qt version it runs on.

#include <QDialog>

class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget *parent);
};
