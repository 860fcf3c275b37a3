// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom/classView.h"

#include "classroom/classTable.h"
#include "controls/labTitle.h"
#include "csv.h"
#include "language/labLanguage.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>
#include <numeric>
#include <sys/stat.h>

namespace {

constexpr int kPeriodicReadMs = 30000;

lab::TextTable tableTexts(const ClassTable &table)
{
    lab::TextTable rows;
    std::vector<std::string> header;
    for (const QString &name : ClassTable::headers())
        header.push_back(name.toStdString());
    rows.push_back(header);
    for (int row = 0; row < table.rowCount(); ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells.push_back(table.cellText(row, column).toStdString());
        rows.push_back(cells);
    }
    return rows;
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString &error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

// The class table on landscape A4 pages, the header above each page's rows.
QByteArray tablePdf(const ClassTable &table, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setResolution(150);
    pdf.setTitle(title);
    pdf.setCreator(labTitle());
    QPainter painter(&pdf);
    QFont font = painter.font();
    font.setPointSizeF(7);
    painter.setFont(font);
    const QRect page = painter.viewport();
    const int line = painter.fontMetrics().height() * 3 / 2;
    // The columns share the width by how much their longest text needs.
    std::vector<int> widths(size_t(table.columnCount()), 1);
    const QStringList headers = ClassTable::headers();
    for (int column = 0; column < table.columnCount(); ++column) {
        int widest = painter.fontMetrics().horizontalAdvance(headers[column]);
        for (int row = 0; row < table.rowCount(); ++row)
            widest = std::max(widest, painter.fontMetrics().horizontalAdvance(table.cellText(row, column)));
        widths[size_t(column)] = std::min(widest + 12, page.width() / 4);
    }
    const double scale = std::min(1.0, double(page.width()) / std::accumulate(widths.begin(), widths.end(), 0));
    auto drawRow = [&](int y, auto textOf, bool bold) {
        QFont rowFont = font;
        rowFont.setBold(bold);
        painter.setFont(rowFont);
        int x = 0;
        for (int column = 0; column < table.columnCount(); ++column) {
            const int width = int(widths[size_t(column)] * scale);
            painter.drawText(QRect(x, y, width - 4, line), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                             textOf(column));
            x += width;
        }
    };
    int y = 0;
    painter.drawText(QRect(0, y, page.width(), line), Qt::AlignLeft, title);
    y += line;
    drawRow(y, [&](int column) { return headers[column]; }, true);
    y += line;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (y + line > page.height()) {
            pdf.newPage();
            y = 0;
            drawRow(y, [&](int column) { return headers[column]; }, true);
            y += line;
        }
        drawRow(y, [&](int column) { return table.cellText(row, column); }, false);
        y += line;
    }
    painter.end();
    return bytes;
}

} // namespace

ClassMarking classMarking(const LabSettings &settings)
{
    ClassMarking marking;
    marking.tolerancePercent = settings.teacher.tolerancePercent;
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
    m_sorted->setSortRole(ClassTable::SortRole);
    m_view->setObjectName(QStringLiteral("Tbl_class"));
    m_view->setAccessibleName(tr("Работы класса"));
    m_view->setModel(m_sorted);
    m_view->setSortingEnabled(true);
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
    reload();
}

void ClassView::reload()
{
    if (m_reading) {
        m_readAgain = true;
        return;
    }
    m_reading = true;
    auto read = std::make_shared<ClassFolder>();
    QThread *reader = QThread::create([read, folder = m_folder, marking = m_marking] {
        *read = readClassFolder(folder, marking);
    });
    connect(reader, &QThread::finished, this, [this, reader, read] {
        reader->deleteLater();
        m_reading = false;
        showFolder(std::move(*read));
        if (std::exchange(m_readAgain, false))
            reload();
    });
    reader->start();
}

void ClassView::showFolder(ClassFolder folder)
{
    const QString error = folder.error;
    const size_t pupils = folder.latest.size(), unreadable = folder.unreadable.size();
    m_table->setFolder(std::move(folder));
    // A folder that was away when the view began is watched once it is back.
    if (m_watcher->directories().isEmpty())
        m_watcher->addPath(m_folder);
    if (!error.isEmpty())
        m_status->setText(tr("Папку класса «%1» не удалось прочитать: %2").arg(QDir::toNativeSeparators(m_folder), error));
    else
        m_status->setText(tr("Работ: %1; не прочитано файлов: %2.").arg(pupils).arg(unreadable));
    emit loaded();
}

void ClassView::openReport()
{
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    const HandedIn *handedIn = rows.isEmpty() ? nullptr : m_table->handedIn(m_sorted->mapToSource(rows.first()).row());
    if (!handedIn) {
        tell(tr("Выберите в таблице работу ученика."));
        return;
    }
    const QString path = QDir(m_folder).filePath(handedIn->reportName);
    struct stat status;
    // Looked at again: the folder may have changed since it was read.
    if (handedIn->reportName.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode)) {
        tell(tr("У этой работы нет отчёта в PDF."));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        tell(tr("Отчёт %1 не открылся: нет программы для PDF.").arg(handedIn->reportName));
}

void ClassView::exportCsv()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Таблица класса в CSV"), QDir::homePath(),
                                                      tr("Таблицы CSV (*.csv)"));
    if (path.isEmpty())
        return;
    QString error;
    // The separator spreadsheets of the run's language expect beside its decimal sign.
    const char separator = answerSeparator() == ',' ? ';' : ',';
    if (!writeWhole(path, QByteArray::fromStdString(lab::csvDocument(tableTexts(*m_table), separator)), error))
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
    if (!writeWhole(path, tablePdf(*m_table, windowTitle()), error))
        tell(tr("Таблица не записана в %1: %2").arg(path, error));
    else
        tell(tr("Таблица сохранена: %1").arg(QDir::toNativeSeparators(path)));
}

void ClassView::tell(const QString &text)
{
    m_status->setText(text);
}
