// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom/classView.h"

#include "classroom/classExport.h"
#include "classroom/classTable.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>
#include <sys/stat.h>

namespace {

// Shows the class table and keeps it up to date without blocking the window. The watcher, the
// timer, the button and the constructor all lead to reload(), which runs one reader thread at a
// time; its finished signal brings the result to showFolder() in the window's thread. There the
// model is replaced, the current cell restored, the status written and loaded() emitted. The
// view's rows are those of the sorting proxy, so a row must go through mapToSource() before
// m_table is asked about it.
constexpr int kPeriodicReadMs = 30000;

// QSaveFile writes to a temporary file and puts it in place on commit(), so a failure at any step
// leaves an existing file at the path as it was.
bool writeWhole(const QString &path, const QByteArray &bytes, QString &error)
{
    QSaveFile file(path);
    // The order matters: commit() is reached only after a full write, and a file left uncommitted
    // is discarded when it goes out of scope.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

ClassMarking classMarking(const LabSettings &settings)
{
    ClassMarking marking;
    marking.tolerancePercent = settings.teacher.tolerancePercent;
    // The seed is set only when frequencies are both hidden and dealt per pupil; otherwise
    // perPupilSeed keeps its default. A class without a seed of its own is marked with 0.
    if (settings.teacher.hiddenFrequency && settings.teacher.hiddenPerPupil)
        marking.perPupilSeed = settings.teacher.classSeed.value_or(0);
    return marking;
}

ClassView::ClassView(QString folder, ClassMarking marking, QWidget *parent)
    : QWidget(parent)
    , m_folder(std::move(folder))
    , m_marking(marking)
    , m_table(new ClassTable(this))
    , m_sorted(new QSortFilterProxyModel(this))
    , m_view(new QTableView(this))
    , m_status(new QLabel(this))
    , m_watcher(new QFileSystemWatcher(this))
{
    setObjectName(QStringLiteral("ClassView"));
    setWindowTitle(tr("Класс: %1").arg(QDir::toNativeSeparators(m_folder)));
    setAccessibleName(tr("Класс"));
    resize(1180, 640);

    m_sorted->setSourceModel(m_table);
    // The proxy compares the sort values instead of the shown texts, so 9 records come before 10,
    // where as text "10" would come first.
    m_sorted->setSortRole(ClassTable::SortRole);
    m_view->setObjectName(QStringLiteral("Tbl_class"));
    m_view->setAccessibleName(tr("Работы класса"));
    m_view->setModel(m_sorted);
    m_view->setSortingEnabled(true);
    // The table is still empty here; the proxy remembers the column and order and applies them to
    // the rows that later readings bring.
    m_view->sortByColumn(ClassTable::Pupil, Qt::AscendingOrder);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->horizontalHeader()->setStretchLastSection(true);

    m_open = new QPushButton(tr("Открыть отчёт"), this);
    m_open->setObjectName(QStringLiteral("ButtonOpenReport"));
    m_open->setAccessibleDescription(tr("Открыть PDF-отчёт выбранного ученика"));
    auto *csv = new QPushButton(tr("Таблица в CSV"), this);
    csv->setObjectName(QStringLiteral("ButtonClassCsv"));
    auto *pdf = new QPushButton(tr("Таблица в PDF"), this);
    pdf->setObjectName(QStringLiteral("ButtonClassPdf"));
    auto *again = new QPushButton(tr("Обновить"), this);
    again->setObjectName(QStringLiteral("ButtonClassReload"));
    m_status->setObjectName(QStringLiteral("Lbl_classStatus"));
    // The status shows file names, paths and system messages; as plain text, a name with angle
    // brackets is not taken for markup.
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_open, csv, pdf, again})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addLayout(buttons);
    layout->addWidget(m_status);

    connect(m_open, &QPushButton::clicked, this, &ClassView::openReport);
    connect(csv, &QPushButton::clicked, this, &ClassView::exportCsv);
    connect(pdf, &QPushButton::clicked, this, &ClassView::exportPdf);
    connect(again, &QPushButton::clicked, this, &ClassView::reload);
    connect(m_view, &QTableView::doubleClicked, this, &ClassView::openReport);

    m_watcher->addPath(m_folder);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &ClassView::reload);
    m_periodic.setInterval(kPeriodicReadMs);
    connect(&m_periodic, &QTimer::timeout, this, &ClassView::reload);
    m_periodic.start();
    // Comes last, when the widgets and connections that the result will need are in place.
    reload();
}

ClassView::~ClassView()
{
    // Closing lasts as long as a running reading does, because a QThread must not be destroyed
    // while it runs. The pointer is a QPointer since the thread deletes itself after finishing,
    // which leaves it null here.
    if (m_reader)
        m_reader->wait();
}

void ClassView::reload()
{
    // However many requests arrive during one reading, they add up to a single further reading.
    // The flags need no lock, as they are touched in the window's thread alone.
    if (m_reading) {
        m_readAgain = true;
        return;
    }
    m_reading = true;
    // The worker fills this and the finished handler empties it; both lambdas share its ownership.
    // The folder path and marking are copied into the worker, so it uses no members of the view.
    auto read = std::make_shared<ClassFolder>();
    QThread *reader = QThread::create([read, folder = m_folder, marking = m_marking] {
        *read = readClassFolder(folder, marking);
    });
    m_reader = reader;
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    // Naming this as the context makes the handler run in the window's thread and drops it if the
    // view is gone by then.
    connect(reader, &QThread::finished, this, [this, read] {
        // Cleared before the possible reload() below, which would otherwise just set m_readAgain
        // and start nothing.
        m_reading = false;
        showFolder(std::move(*read));
        // The request is cleared as it is read, so one change causes one more reading and not an
        // endless chain.
        if (std::exchange(m_readAgain, false))
            reload();
    });
    reader->start();
}

void ClassView::showFolder(ClassFolder folder)
{
    // The error and the counts are taken now because the folder is moved into the model below.
    const QString error = folder.error;
    const size_t pupils = folder.latest.size(), unreadable = folder.unreadable.size();
    // The teacher keeps their place over a new reading: the same pupil's row
    // and the same column, else the first cell, so the keyboard and a screen
    // reader stand in the table. A reading like the last changes nothing.
    const QModelIndex current = m_view->currentIndex();
    const HandedIn *before = current.isValid() ? m_table->handedIn(m_sorted->mapToSource(current).row()) : nullptr;
    // The name and class are copied, since the pointer they come from refers to the old reading,
    // which setFolder() replaces. On an unreadable file's row there is no pupil to return to.
    const std::optional<std::pair<std::string, std::string>> pupil =
        before ? std::optional(std::pair(before->journal.pupil, before->journal.schoolClass)) : std::nullopt;
    const int column = current.isValid() ? current.column() : 0;
    // setFolder() has to run first: the row count must be that of the new reading, and an
    // unchanged one skips the search.
    if (m_table->setFolder(std::move(folder)) && m_sorted->rowCount() > 0) {
        int row = 0;
        // Searched in proxy rows because sorting may have moved the pupil. Both name and class
        // must match, so namesakes in different classes are kept apart.
        for (int r = 0; pupil && r < m_sorted->rowCount(); ++r) {
            const HandedIn *handedIn = m_table->handedIn(m_sorted->mapToSource(m_sorted->index(r, 0)).row());
            if (handedIn && std::pair(handedIn->journal.pupil, handedIn->journal.schoolClass) == *pupil) {
                row = r;
                break;
            }
        }
        m_view->setCurrentIndex(m_sorted->index(row, column));
    }
    // A folder that was away when the view began is watched once it is back.
    if (m_watcher->directories().isEmpty())
        m_watcher->addPath(m_folder);
    if (!error.isEmpty())
        m_status->setText(tr("Папку класса «%1» не удалось прочитать: %2").arg(QDir::toNativeSeparators(m_folder), error));
    else
        m_status->setText(tr("Работ: %1; не прочитано файлов: %2.").arg(pupils).arg(unreadable));
    // Emitted after every reading, including one that failed or changed nothing.
    emit loaded();
}

void ClassView::openReport()
{
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    // A selected unreadable file gives null too, and so gets the same message as no selection.
    const HandedIn *handedIn = rows.isEmpty() ? nullptr : m_table->handedIn(m_sorted->mapToSource(rows.first()).row());
    if (!handedIn) {
        tell(tr("Выберите в таблице работу ученика."));
        return;
    }
    const QString path = QDir(m_folder).filePath(handedIn->reportName);
    // Filled by lstat(), which describes a symbolic link itself and not its target, so a link or a
    // directory under the report's name counts as no report.
    struct stat status;
    // Looked at again: the folder may have changed since it was read.
    if (handedIn->reportName.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode)) {
        tell(tr("У этой работы нет отчёта в PDF."));
        return;
    }
    // fromLocalFile() encodes characters such as # and %, which would otherwise change the meaning
    // of the address.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        tell(tr("Отчёт %1 не открылся: нет программы для PDF.").arg(handedIn->reportName));
}

void ClassView::exportCsv()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Таблица класса в CSV"), QDir::homePath(),
                                                      tr("Таблицы CSV (*.csv)"));
    // An empty path means the dialog was cancelled, so the status stays as it is.
    if (path.isEmpty())
        return;
    QString error;
    if (!writeWhole(path, classTableCsv(*m_table), error))
        tell(tr("Таблица не записана в %1: %2").arg(path, error));
    else
        tell(tr("Таблица сохранена: %1").arg(QDir::toNativeSeparators(path)));
}

void ClassView::exportPdf()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Таблица класса в PDF"), QDir::homePath(),
                                                      tr("Документы PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    QString error;
    // The export takes m_table itself, not the sorted proxy, and the window title with the
    // folder's path goes along with it.
    if (!writeWhole(path, classTablePdf(*m_table, windowTitle()), error))
        tell(tr("Таблица не записана в %1: %2").arg(path, error));
    else
        tell(tr("Таблица сохранена: %1").arg(QDir::toNativeSeparators(path)));
}

// The message lasts until the next reading ends, as showFolder() then writes its own status over
// it.
void ClassView::tell(const QString &text)
{
    m_status->setText(text);
}
