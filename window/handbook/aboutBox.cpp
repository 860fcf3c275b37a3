// SPDX-License-Identifier: GPL-3.0-or-later
#include "handbook/aboutBox.h"

#include "controls/labTitle.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Reads the text embedded in the program's resources; if it can't be opened the result is an empty
// string, and the dialog still opens with an empty licence field.
QString licenceText()
{
    QFile licence(QStringLiteral(":/licence/LICENSE"));
    return licence.open(QIODevice::ReadOnly) ? QString::fromUtf8(licence.readAll()) : QString();
}

} // namespace

AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("AboutBox");
    setWindowTitle(tr("О программе"));

    auto *summary = new QLabel(this);
    summary->setObjectName("AboutSummary");
    summary->setTextFormat(Qt::RichText);
    summary->setOpenExternalLinks(true);
    // Lets the link be reached by keyboard as well as by mouse, and the text be selected for
    // copying.
    summary->setTextInteractionFlags(Qt::TextBrowserInteraction);
    const QString homepage = QStringLiteral(INTERFERENCE_HOMEPAGE);
    // The title is escaped because the label reads its text as HTML. All four values go into one
    // arg() call, so a percent sign inside one of them is not taken for a placeholder; %3 serves
    // as both the link's target and its visible text.
    summary->setText(tr("<h3>%1</h3><p>Версия %2</p><p>Свободная программа под лицензией GNU GPL версии 3 "
                        "или более поздней (GPL-3.0-or-later).</p><p>Сайт: <a href=\"%3\">%3</a></p>"
                        "<p>Работает на Qt %4.</p>")
                         .arg(labTitle().toHtmlEscaped(), QStringLiteral(INTERFERENCE_VERSION), homepage,
                              QString::fromLatin1(qVersion())));

    auto *licence = new QPlainTextEdit(licenceText(), this);
    licence->setObjectName("LicenceText");
    licence->setReadOnly(true);
    licence->setAccessibleName(tr("Текст лицензии"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(licence);
    layout->addWidget(buttons);
    resize(640, 520);
}
