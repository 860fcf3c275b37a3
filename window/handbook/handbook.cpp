// SPDX-License-Identifier: GPL-3.0-or-later
#include "handbook/handbook.h"

#include "handbook/aboutBox.h"
#include "language/labLanguage.h"
#include "controls/labTitle.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The handbook in the texts' language, or the Russian one.
QUrl handbookPage()
{
    // The file check needs the ":/" form of a resource path and the browser needs a URL, so "qrc"
    // is put in front afterwards: ":/handbook/ru/index.html" becomes
    // "qrc:/handbook/ru/index.html".
    const QString translated = QStringLiteral(":/handbook/%1/index.html").arg(textsLanguageCode());
    return QUrl(QStringLiteral("qrc") + (QFile::exists(translated) ? translated : QStringLiteral(":/handbook/ru/index.html")));
}

} // namespace

Handbook::Handbook(QWidget *window)
    : QDialog(window)
    , browser_(new QTextBrowser(this))
{
    setObjectName("Handbook");
    setWindowTitle(tr("Справка: %1").arg(labTitle()));
    browser_->setObjectName("HandbookText");
    browser_->setAccessibleName(tr("Текст справки"));
    browser_->setOpenExternalLinks(true);
    browser_->setSource(handbookPage());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto *about = buttons->addButton(tr("О программе"), QDialogButtonBox::ActionRole);
    about->setObjectName("AboutButton");
    about->setAccessibleDescription(tr("Название, версия, лицензия и адрес программы"));
    // The About box lives on the stack: exec() blocks this handler until the box is closed, and it
    // is destroyed right after.
    connect(about, &QPushButton::clicked, this, [this] { AboutBox(this).exec(); });
    // Closing hides the dialog without deleting it, as delete-on-close is not set here, so
    // showInFront can bring the same one back.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
    resize(720, 560);
}

void Handbook::showInFront()
{
    // show() does nothing for a dialog already visible, perhaps behind another window; raise()
    // then lifts it and activateWindow() asks for the keyboard focus.
    show();
    raise();
    activateWindow();
}
