// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/labJournal.h"

#include "accessibility/accessibleControls.h"
#include "controls/labTitle.h"
#include "csv.h"
#include "journal/journal.h"
#include "journal/journalPage.h"
#include "journal/journalReport.h"
#include "journal/journalSaver.h"
#include "journal/journalStore.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QFrame>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// A file name from the pupil's texts: no folder separators or other
// characters a shared folder may refuse.
QString fileNamePart(const std::string &text)
{
    QString part = QString::fromStdString(text).simplified();
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar &c : part) {
        if (refused.contains(c) || c.isNonCharacter() || c < QChar(32))
            c = '_';
    }
    return part;
}

QMessageBox *nonModalBox(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    auto *box = new QMessageBox(icon, labTitle(), text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

} // namespace

JournalFolders journalPlaces(JournalFolders given, const QString &schoolReportFolder)
{
    if (!schoolReportFolder.isEmpty())
        given.reportFolder = schoolReportFolder;
    if (given.reportFolder.isEmpty())
        given.reportFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (given.journalFile.isEmpty())
        given.journalFile = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                .filePath(QStringLiteral("journal.json"));
    return given;
}

LabJournal::LabJournal(QWidget &window, QFrame *page, accessibility::LiveAnnouncer *announcer, JournalFolders folders)
    : QObject(&window)
    , m_window(window)
    , m_announcer(announcer)
    , m_folders(std::move(folders))
    , m_journal(new Journal(this))
    , m_store(std::make_unique<JournalStore>(m_folders.journalFile))
    , m_page(new JournalPage(page, *m_journal))
    , m_frequencyLabel([](int32_t hz) { return tr("%1 Гц").arg(hz); })
{
    page->setAccessibleName(tr("Журнал"));

    connect(m_page, &JournalPage::saveReportRequested, this, &LabJournal::saveReport);
    connect(m_page, &JournalPage::printRequested, this, &LabJournal::printReport);
    connect(m_page, &JournalPage::exportRequested, this, &LabJournal::exportCsv);
    connect(m_page, &JournalPage::newJournalRequested, this, &LabJournal::startNewJournal);

    load();
    m_saver = std::make_unique<JournalSaver>(*m_store);
    connect(m_saver.get(), &JournalSaver::saved, this, &LabJournal::saved);
    connect(m_journal, &Journal::changed, this, &LabJournal::save);
    m_heardSave.setSingleShot(true);
    m_heardSave.setInterval(1000);
    connect(&m_heardSave, &QTimer::timeout, this, &LabJournal::save);
    connect(m_journal, &Journal::heardChanged, &m_heardSave, [this] {
        if (!m_heardSave.isActive())
            m_heardSave.start();
    });
}

LabJournal::~LabJournal()
{
    if (m_heardSave.isActive())
        save();
}

QFrame *LabJournal::page() const
{
    return m_page->frame();
}

QList<QWidget *> LabJournal::pageTabOrder() const
{
    return m_page->tabOrder();
}

void LabJournal::setFrequencyLabel(std::function<QString(int32_t)> label)
{
    m_frequencyLabel = std::move(label);
}

void LabJournal::setVerdict(std::function<QString(const lab::JournalRecord &)> verdict)
{
    m_verdict = std::move(verdict);
}

void LabJournal::load()
{
    JournalStore::Loaded loaded = m_store->load();
    m_journal->replace(std::move(loaded.contents));
    m_page->showPupilTexts();
    if (!loaded.setAside)
        return;
    const QString text = loaded.setAsidePath.isEmpty()
        ? tr("Прежний журнал нельзя открыть: %1. Его файл %2 оставлен как есть, а новый журнал "
             "не будет сохраняться, пока учитель не уберёт этот файл.")
              .arg(loaded.reason, m_store->filePath())
        : tr("Прежний журнал нельзя открыть: %1. Он сохранён под именем %2, начат новый журнал.")
              .arg(loaded.reason, loaded.setAsidePath);
    m_page->showStatus(text);
    QMessageBox *box = nonModalBox(&m_window, QMessageBox::Warning, text);
    box->setObjectName("JournalSetAsideMessage");
    // Once the window is up, so the message stands over it.
    QTimer::singleShot(0, box, [box] { box->open(); });
}

void LabJournal::waitUntilSaved()
{
    if (m_heardSave.isActive())
        save();
    m_saver->flush();
}

void LabJournal::save()
{
    m_heardSave.stop();
    m_saver->save(m_journal->contents());
}

void LabJournal::saved(bool ok, const QString &error)
{
    if (ok) {
        if (m_saveFailed)
            m_page->showStatus(tr("Журнал снова сохраняется."));
        m_saveFailed = false;
        return;
    }
    // Said once, not at every change; the journal stays in the window.
    if (!m_saveFailed)
        warn(tr("Журнал не удалось сохранить (%1). Записи остаются в окне; не закрывайте программу "
                "и позовите учителя.")
                 .arg(error));
    m_saveFailed = true;
}

void LabJournal::noteHeard(const lab::LabState &state, const lab::BenchReading &reading)
{
    m_journal->noteHeard({m_frequencyLabel(state.ton).toStdString(), lab::shownPlace(reading.place),
                          reading.amplitude, reading.maximum});
}

void LabJournal::record(const lab::LabState &state, const lab::BenchReading &result, const QString &answer)
{

    lab::JournalRecord r;
    r.time = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
    r.frequencyLabel = m_frequencyLabel(state.ton).toStdString();
    r.frequencyHz = state.ton;
    r.level = state.lev;
    r.place = lab::shownPlace(result.place);
    r.a = result.a;
    r.b = result.b;
    r.d = result.d;
    r.maximum = result.maximum;
    r.order = result.order;
    r.amplitude = result.amplitude;
    r.answer = answer.toStdString();
    if (m_verdict)
        r.verdict = m_verdict(r).toStdString();
    m_journal->addRecord(r);

    const QString place = tr("%1, смещение %2 см, разность хода %3 см").arg(QString::fromStdString(r.frequencyLabel)).arg(r.place).arg(r.d);
    const QString finding = r.maximum ? tr("максимум, номер %1").arg(r.order) : tr("не максимум");
    m_announcer->announce(tr("Записано: %1, %2").arg(place, finding));
}

bool LabJournal::reportFolderReady()
{
    const QString folder = m_folders.reportFolder;
    const QFileInfo info(folder);
    if (!folder.isEmpty() && QDir().mkpath(folder) && info.isDir() && info.isWritable())
        return true;
    warn(tr("В папку для отчётов «%1» нельзя записать. Журнал не пострадал; попросите учителя "
            "проверить папку и попробуйте ещё раз.")
             .arg(QDir::toNativeSeparators(folder)));
    return false;
}

QString LabJournal::reportPath(const QString &suffix) const
{
    const lab::JournalContents &contents = m_journal->contents();
    QStringList parts{tr("Отчёт")};
    for (const std::string &text : {contents.pupil, contents.schoolClass}) {
        if (!fileNamePart(text).isEmpty())
            parts << fileNamePart(text);
    }
    parts << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    return QDir(m_folders.reportFolder).filePath(parts.join(' ') + suffix);
}

void LabJournal::saveReport()
{
    if (!reportFolderReady())
        return;
    const QString path = reportPath(QStringLiteral(".pdf"));
    QString error;
    if (!writeReportPdf(path, *m_journal, QDate::currentDate(), error)) {
        warn(tr("Отчёт не удалось записать в %1: %2. Журнал не пострадал.").arg(path, error));
        return;
    }
    tell(tr("Отчёт сохранён: %1").arg(QDir::toNativeSeparators(path)));
}

void LabJournal::printReport()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &m_window);
    dialog.setWindowTitle(tr("Печать отчёта"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    paintReport(printer, *m_journal, QDate::currentDate());
    tell(tr("Отчёт отправлен на печать."));
}

void LabJournal::exportCsv()
{
    if (!reportFolderReady())
        return;
    lab::TextTable rows;
    std::vector<std::string> header;
    for (const QString &name : Journal::headers())
        header.push_back(name.toStdString());
    rows.push_back(header);
    for (int row = 0; row < m_journal->rowCount(); ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < m_journal->columnCount(); ++column)
            cells.push_back(m_journal->cellText(row, column).toStdString());
        rows.push_back(cells);
    }
    const QString path = reportPath(QStringLiteral(".csv"));
    QSaveFile file(path);
    const std::string text = lab::csvDocument(rows);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) < 0 || !file.commit()) {
        warn(tr("Таблицу не удалось записать в %1: %2. Журнал не пострадал.").arg(path, file.errorString()));
        return;
    }
    tell(tr("Таблица сохранена: %1").arg(QDir::toNativeSeparators(path)));
}

void LabJournal::startNewJournal()
{
    auto *box = new QMessageBox(QMessageBox::Question, labTitle(),
                                tr("Начать новый журнал? Все записи, имя, класс и вывод будут стёрты."),
                                QMessageBox::Yes | QMessageBox::No, &m_window);
    box->setObjectName("NewJournalQuestion");
    box->setDefaultButton(QMessageBox::No);
    box->button(QMessageBox::Yes)->setText(tr("Начать новый"));
    box->button(QMessageBox::No)->setText(tr("Отмена"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::buttonClicked, this, [this, box](QAbstractButton *button) {
        if (box->standardButton(button) != QMessageBox::Yes)
            return;
        m_journal->replace({});
        m_page->showPupilTexts();
        tell(tr("Начат новый журнал."));
    });
    box->open();
}

void LabJournal::tell(const QString &text)
{
    m_page->showStatus(text);
    m_announcer->announce(text);
}

void LabJournal::warn(const QString &text)
{
    tell(text);
    nonModalBox(&m_window, QMessageBox::Warning, text)->open();
}
