// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom/pupilNameDialog.h"

#include "pupilDeal.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Asks for a pupil's name and class, and enables OK only while both are non-empty after
// lab::dealName(). An edit in either field runs allowWhenNamed(), which reads them through pupil()
// and schoolClass(), so the button is judged by the same values a caller receives.
PupilNameDialog::PupilNameDialog(const QString &pupil, const QString &schoolClass, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PupilNameDialog"));
    setWindowTitle(tr("Кто выполняет работу"));
    auto *why = new QLabel(tr("У каждого ученика свои частоты: впишите фамилию, имя и класс."), this);
    why->setWordWrap(true);
    m_pupil = new QLineEdit(pupil, this);
    m_pupil->setObjectName(QStringLiteral("Ed_dealPupil"));
    m_class = new QLineEdit(schoolClass, this);
    m_class->setObjectName(QStringLiteral("Ed_dealClass"));
    auto *form = new QFormLayout;
    form->addRow(tr("Фамилия и имя:"), m_pupil);
    form->addRow(tr("Класс:"), m_class);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Must be set before allowWhenNamed() first runs, since that uses the pointer unchecked.
    m_ok = buttons->button(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pupil, &QLineEdit::textChanged, this, &PupilNameDialog::allowWhenNamed);
    connect(m_class, &QLineEdit::textChanged, this, &PupilNameDialog::allowWhenNamed);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(why);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The initial texts were set before the signals were connected, so the button's first state
    // has to be worked out by hand.
    allowWhenNamed();
}

// Gives the name as lab::dealName() returns it, which need not be the text exactly as typed.
QString PupilNameDialog::pupil() const
{
    return QString::fromStdString(lab::dealName(m_pupil->text().toStdString()));
}

QString PupilNameDialog::schoolClass() const
{
    return QString::fromStdString(lab::dealName(m_class->text().toStdString()));
}

void PupilNameDialog::allowWhenNamed()
{
    // Text that lab::dealName() reduces to nothing keeps OK disabled, even though the field does
    // not look empty.
    m_ok->setEnabled(!pupil().isEmpty() && !schoolClass().isEmpty());
}
