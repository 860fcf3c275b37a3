// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalPage.h"

#include "controls/formControls.h"
#include "journal/journal.h"
#include "journal/journalPlot.h"
#include "journal/journalResultsText.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// The texts are untranslated sources, marked for the translation tools by QT_TRANSLATE_NOOP and
// looked up only when the button is made.
struct Control {
    const char *name;
    QRect geometry;
    const char *text;
    const char *description; // for a screen reader; may be empty
};

// The order is fixed: the constructor connects these buttons to its signals by index, 0 to save, 1
// to print, 2 to export and 3 to start a new journal.
constexpr Control kReportButtons[] = {
    {"ButtonSaveReport", {10, 548, 190, 28}, QT_TRANSLATE_NOOP("JournalPage", "Сохранить отчёт"),
     QT_TRANSLATE_NOOP("JournalPage", "Записать отчёт в PDF в папку для отчётов")},
    {"ButtonPrint", {210, 548, 130, 28}, QT_TRANSLATE_NOOP("JournalPage", "Печать"),
     QT_TRANSLATE_NOOP("JournalPage", "Напечатать отчёт")},
    {"ButtonExportCsv", {350, 548, 220, 28}, QT_TRANSLATE_NOOP("JournalPage", "Таблица в CSV"),
     QT_TRANSLATE_NOOP("JournalPage", "Сохранить таблицу для электронных таблиц в папку для отчётов")},
    {"ButtonNewJournal", {580, 548, 180, 28}, QT_TRANSLATE_NOOP("JournalPage", "Новый журнал"),
     QT_TRANSLATE_NOOP("JournalPage", "Начать журнал заново; спросит подтверждение")},
};

// Widths of the table's columns, pixels.
constexpr int kColumnWidths[] = {26, 60, 56, 58, 66, 44, 44, 46, 66, 72, 70, 54};

// For the free functions here, which have no QObject::tr(). The context must be the one given to
// QT_TRANSLATE_NOOP, or the lookup finds nothing and the Russian source text is shown.
QString tr(const char *text)
{
    return QCoreApplication::translate("JournalPage", text);
}

// Takes a finished field as its buddy, so each field is made before its caption. The buddy links
// the two for keyboard shortcuts and screen readers.
QLabel *caption(QWidget *page, QRect geometry, const char *text, QWidget *buddy)
{
    auto *label = new QLabel(tr(text), page);
    label->setFont(arialFont(kArial16BoldItalic));
    label->setGeometry(geometry);
    label->setBuddy(buddy);
    return label;
}

QLineEdit *edit(QWidget *page, const char *name, QRect geometry, const char *accessibleName)
{
    QLineEdit *field = addEdit(page, name, geometry, kArial16);
    field->setAccessibleName(tr(accessibleName));
    return field;
}

// Delete on the table deletes the chosen record.
class DeleteKey : public QObject
{
public:
    // Owned by the table it watches, so it needs no deletion of its own and goes when the table
    // does.
    DeleteKey(QWidget *table, std::function<void()> remove)
        : QObject(table)
        , m_remove(std::move(remove))
    {
        table->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Delete)
            return false;
        // Returning true after the call keeps the table from handling the key as well; other keys
        // and events pass on.
        m_remove();
        return true;
    }

private:
    std::function<void()> m_remove;
};

// Qt gives every table view a nameless corner cell, even with the row header
// hidden, and tells a screen reader it is showing whatever the page, so the
// other pages would hold a nameless object. The table holds the records
// only while its page shows.
class RecordsWhileShown : public QObject
{
public:
    // The table does not take ownership of the model, so records must outlive this page.
    RecordsWhileShown(QWidget *page, QTableView *table, QAbstractItemModel *records)
        : QObject(page)
        , m_table(table)
        , m_records(records)
    {
        page->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // With the model already in place a Show changes nothing, so the chosen row and the column
        // widths survive.
        if (event->type() == QEvent::Show && !m_table->model()) {
            m_table->setModel(m_records);
            // A new model gives the header new sections.
            for (int column = 0; column < int(std::size(kColumnWidths)); ++column)
                m_table->setColumnWidth(column, kColumnWidths[column]);
        } else if (event->type() == QEvent::Hide) {
            // Dropping the model also drops the selection, so no record is chosen when the page is
            // shown again.
            m_table->setModel(nullptr);
        }
        // Only watches: the page still has to handle its own show and hide events.
        return false;
    }

private:
    QTableView *m_table;
    QAbstractItemModel *m_records;
};

} // namespace

// The page frame is the parent, so this object and all the widgets made here go with it. The
// journal is kept by reference and must outlive both.
JournalPage::JournalPage(QFrame *page, Journal &journal)
    : QObject(page)
    , m_page(page)
    , m_journal(journal)
{
    m_pupil = edit(page, "Ed_pupil", {230, 8, 360, 26}, QT_TRANSLATE_NOOP("JournalPage", "Фамилия и имя ученика"));
    caption(page, {10, 12, 215, 20}, QT_TRANSLATE_NOOP("JournalPage", "Фамилия и имя:"), m_pupil);
    m_class = edit(page, "Ed_class", {680, 8, 90, 26}, QT_TRANSLATE_NOOP("JournalPage", "Класс"));
    caption(page, {610, 12, 65, 20}, QT_TRANSLATE_NOOP("JournalPage", "Класс:"), m_class);

    m_table = new QTableView(page);
    m_table->setObjectName("Tbl_journal");
    m_table->setAccessibleName(tr("Записи журнала"));
    m_table->setAccessibleDescription(tr("Delete удаляет выбранную запись"));
    m_table->setGeometry(10, 42, 664, 300);
    m_table->setFont(arialFont({13}));
    m_table->horizontalHeader()->setToolTip(tr("Место — смещение микрофона по рельсу; Δ = |a − b|; «Максимум» — его номер"));
    // Gives the table its model and widths on the page's Show event; until then the table is
    // empty.
    new RecordsWhileShown(page, m_table, &journal);
    // Whole rows and one at a time: deleteSelectedRecord() asks for selected rows and takes the
    // first, so it relies on both settings.
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setFont(arialFont({12, true}));
    // The records' numbers are a column of their own, in the report and the
    // CSV as well.
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(20);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    new DeleteKey(m_table, [this] { deleteSelectedRecord(); });

    m_plot = new JournalPlot(page);
    m_plot->setObjectName("Img_journalPlot");
    m_plot->setAccessibleName(tr("График амплитуды вдоль рельса"));
    m_plot->setAccessibleDescription(tr("Амплитуда звука в каждом месте, где стоял микрофон; кружки — максимумы"));
    m_plot->setGeometry(682, 42, 300, 300);
    m_plot->setFont(arialFont({11}));
    // Passes the address of the journal's own list. Later changes reach the plot only as update()
    // calls, from refresh() and heardChanged, with no second setHeard().
    m_plot->setHeard(&journal.contents().heard);

    m_delete = addButton(page, {"ButtonDeleteRecord", {10, 348, 190, 28}, "", kArial16});
    m_delete->setText(tr("Удалить запись"));
    m_delete->setAccessibleDescription(tr("Удалить выбранную в таблице запись"));
    connect(m_delete, &QPushButton::clicked, this, &JournalPage::deleteSelectedRecord);

    m_results = new QLabel(page);
    m_results->setObjectName("Lbl_results");
    m_results->setTextFormat(Qt::PlainText);
    m_results->setWordWrap(true);
    m_results->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_results->setFont(arialFont(kArial16));
    m_results->setGeometry(10, 384, 972, 118);
    m_results->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Must follow the line above: setting the interaction flags resets the focus policy to click
    // only, and the Tab key would then skip the results.
    m_results->setFocusPolicy(Qt::TabFocus);

    m_conclusion = edit(page, "Ed_conclusion", {90, 510, 892, 28}, QT_TRANSLATE_NOOP("JournalPage", "Вывод"));
    caption(page, {10, 514, 75, 20}, QT_TRANSLATE_NOOP("JournalPage", "Вывод:"), m_conclusion);

    for (const Control &control : kReportButtons) {
        QPushButton *button = addButton(page, {control.name, control.geometry, "", kArial16});
        button->setText(tr(control.text));
        button->setAccessibleDescription(tr(control.description));
        m_reportButtons << button;
    }
    connect(m_reportButtons[0], &QPushButton::clicked, this, &JournalPage::saveReportRequested);
    connect(m_reportButtons[1], &QPushButton::clicked, this, &JournalPage::printRequested);
    connect(m_reportButtons[2], &QPushButton::clicked, this, &JournalPage::exportRequested);
    connect(m_reportButtons[3], &QPushButton::clicked, this, &JournalPage::newJournalRequested);

    m_status = new QLabel(page);
    m_status->setObjectName("Lbl_journalStatus");
    m_status->setTextFormat(Qt::PlainText);
    m_status->setFont(arialFont(kArial15Bold));
    m_status->setGeometry(10, 584, 972, 26);
    m_status->setWordWrap(true);
    m_status->setText(tr("Журнал сохраняется сам после каждого изменения."));

    // textEdited fires only for the user's typing, not for setText(), so filling the fields in
    // showPupilTexts() does not write back to the journal.
    connect(m_pupil, &QLineEdit::textEdited, &journal, &Journal::setPupil);
    connect(m_class, &QLineEdit::textEdited, &journal, &Journal::setSchoolClass);
    connect(m_conclusion, &QLineEdit::textEdited, &journal, &Journal::setConclusion);
    connect(&journal, &Journal::changed, this, &JournalPage::refresh);
    // update() only schedules a repaint, so many heard points in quick succession are merged into
    // fewer paints. qOverload<>() picks the version without arguments.
    connect(&journal, &Journal::heardChanged, m_plot, qOverload<>(&QWidget::update));
    // The journal signals changes only, so what it already holds has to be shown once by hand.
    showPupilTexts();
    refresh();
}

void JournalPage::showStatus(const QString &text)
{
    m_status->setText(text);
}

// refresh() leaves these three fields alone, so after the journal's contents are replaced they
// keep the old texts until this is called.
void JournalPage::showPupilTexts()
{
    const lab::JournalContents &contents = m_journal.contents();
    m_pupil->setText(QString::fromStdString(contents.pupil));
    m_class->setText(QString::fromStdString(contents.schoolClass));
    m_conclusion->setText(QString::fromStdString(contents.conclusion));
}

QList<QWidget *> JournalPage::tabOrder() const
{
    // The order on the page from top to bottom, which differs from the order of creation. The
    // results are included so that they can be read and copied from the keyboard.
    QList<QWidget *> order{m_pupil, m_class, m_table, m_delete, m_results, m_conclusion};
    for (QPushButton *button : m_reportButtons)
        order << button;
    return order;
}

void JournalPage::refresh()
{
    // Everything is worked out anew from the records and tries, with no cached results to keep in
    // step. The text fields are not touched, so the cursor stays put if this runs while the pupil
    // types.
    QStringList lines = resultLines(lab::frequencyResults(m_journal.contents().records));
    lines << triesLines(m_journal.contents().tries) << referenceLine();
    m_results->setText(lines.join('\n'));
    // The same lines joined by spaces, so a screen reader gets them as one running text.
    m_results->setAccessibleName(tr("Результаты: %1").arg(lines.join(' ')));
    m_plot->update();
}

void JournalPage::deleteSelectedRecord()
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    // Reached by the button or the Delete key with no row chosen, as in an empty table: the pupil
    // gets a hint and the journal stays unchanged.
    if (rows.isEmpty()) {
        showStatus(tr("Выберите в таблице запись, которую нужно удалить."));
        return;
    }
    // The number is taken before the removal, which invalidates the index. Rows count from 0 and
    // the message from 1, so row 2 is reported as record 3.
    const int row = rows.first().row();
    m_journal.removeRows(row, 1);
    showStatus(tr("Запись %1 удалена.").arg(row + 1));
}
