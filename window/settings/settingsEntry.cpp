// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsEntry.h"

#include "controls/formControls.h"
#include "settings/settingsDialog.h"

#include <QLabel>
#include <QPushButton>

SettingsEntry::SettingsEntry(const LabSettings &settings, std::function<lab::TeacherSettings()> inEffect,
                             QWidget *page)
    : QObject(page)
    , userFile(settings.userFile)
    , inEffect(std::move(inEffect))
    , page(page)
{
    if (settings.classFileUnread) {
        QLabel *unread = addLabel(page, {"LabelClassSettingsUnread", {772, 540, 210, 44}, "", {13}, WordWrap});
        unread->setText(tr("Настройки класса не прочитаны, действуют обычные"));
        unread->setAccessibleName(unread->text());
    }
    // Returning here leaves button_ null, which is how button() tells callers that the settings
    // are locked.
    if (settings.locked)
        return;
    button_ = addButton(page, {"ButtonSettings", {802, 548, 180, 28}, "", kArial16});
    button_->setText(tr("Настройки"));
    button_->setAccessibleDescription(
        tr("Настройки учителя: звук, фаза и громкость динамиков, скрытая частота, оценка ответа"));
    connect(button_, &QPushButton::clicked, this, &SettingsEntry::open);
}

void SettingsEntry::open()
{
    // inEffect is called anew on each opening, so the dialog starts from the values of that
    // moment, not those at construction.
    auto *dialog = new SettingsDialog(inEffect(), userFile, page->window());
    // open() returns at once, so the dialog lives on the heap and deletes itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Reading from dialog here is sound because its deletion is deferred until after accepted;
    // cancelling emits nothing.
    connect(dialog, &QDialog::accepted, this, [this, dialog] { emit chosen(dialog->chosen()); });
    dialog->open();
}
