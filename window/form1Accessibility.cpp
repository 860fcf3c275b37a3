// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of each control: a Russian name and, where it
// helps, a description; the read-outs name themselves by what they show, the
// generator's chosen frequency and level are checked, and the check result
// and each maximum the microphone comes to rest at are announced.

#include "accessibleControls.h"
#include "labState.h"
#include "mainUnit.h"
#include "microphoneProbe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct Description {
    const char *control;
    const char *name;        // empty: the control's own text names it
    const char *description; // may be empty
};

constexpr Description kDescriptions[] = {
    {"Button4", "", "Показать титульную страницу"},
    {"Button1", "", "Показать теорию и ход работы"},
    {"Button2", "", "Показать стенд с генератором, динамиками и микрофоном"},
    {"Button3", "", "Открыть калькулятор"},
    {"Button5", "", "Закрыть программу"},
    {"P1", "Титульная страница", ""},
    {"P2", "Теория и ход работы", ""},
    {"P3", "Стенд для опыта", ""},

    {"GroupBox2", "Заставка", ""},
    {"Shape1", "Рамка рисунка", ""},
    {"Image1", "Надпись: Интерференция звуковых волн", ""},
    {"Image2", "Рисунок: волны движущегося источника звука", ""},

    {"GroupBox1", "Теория и ход работы", ""},
    {"Label9", "Теория", ""},
    {"Label10", "Ход работы", ""},

    {"Lbl_otv", "Ответ", ""},
    {"GroupBox3", "Стенд", ""},
    {"Img_din", "Левый динамик", ""},
    {"Image4", "Правый динамик", ""},
    {"Img_gen", "Звуковой генератор", ""},
    {"Img_graf", "Экран осциллографа", "Кривая сигнала генератора"},
    {"Img_ur", "Индикатор уровня", "Столбики громкости сигнала"},
    {"Bevel1", "Рельс микрофона", ""},
    {"BenchRays", "Лучи от динамиков к микрофону", ""},
    {"Button8", "", "Включает и выключает звук генератора"},
    {"Img_polz", "",
     "Стрелки влево и вправо двигают микрофон на 1 см, с Shift на 10 см; Home и End ведут к концам рельса"},

    {"GroupBox4", "Ответы", ""},
    {"Button6", "", "Показать ожидаемую длину волны рядом с вашим ответом"},
    {"Button7", "", "Очистить поля ответов"},
    {"Ed_a", "Длина хода левой волны, см", ""},
    {"Ed_b", "Длина хода правой волны, см", ""},
    {"Ed_v", "Номер максимума", ""},
    {"Ed_o", "Длина волны, см", "Ваш ответ: цифры и запятая"},
};

constexpr const char *kLeftWires[] = {"Shape12", "Shape6", "Shape2", "Shape4", "Shape13", "Shape5", "Shape3", "Shape7"};
constexpr const char *kRightWires[] = {"Shape17", "Shape15", "Shape9", "Shape10", "Shape16", "Shape14", "Shape8", "Shape11"};

QString fromName(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

} // namespace

void TForm1::describeForScreenReader()
{
    for (const Description &each : kDescriptions) {
        auto *control = findChild<QWidget *>(QString::fromLatin1(each.control));
        if (each.name[0])
            control->setAccessibleName(QString::fromUtf8(each.name));
        if (each.description[0])
            control->setAccessibleDescription(QString::fromUtf8(each.description));
    }
    for (const char *wire : kLeftWires)
        findChild<QWidget *>(wire)->setAccessibleName(QStringLiteral("Провод левого динамика"));
    for (const char *wire : kRightWires)
        findChild<QWidget *>(wire)->setAccessibleName(QStringLiteral("Провод правого динамика"));

    accessibility::setReadOutName(Lbl_ton, QStringLiteral("Частота генератора: %1"));
    accessibility::setReadOutName(Lbl_lev, QStringLiteral("Уровень сигнала: %1"));

    // Their names tell the frequency, unless it is hidden (showFrequencyButtons).
    for (const lab::FrequencyRow &row : lab::kFrequencyTable)
        findChild<QPushButton *>(fromName(row.button))->setAccessibleDescription(QStringLiteral("Выбрать частоту генератора"));
    for (const lab::LevelRow &row : lab::kLevelTable) {
        auto *button = findChild<QPushButton *>(fromName(row.button));
        button->setAccessibleName(QStringLiteral("Уровень %1").arg(row.lev));
        button->setAccessibleDescription(QStringLiteral("Выбрать уровень сигнала генератора"));
    }
    tellGeneratorState();

    // Connected after the handler, so it tells what the handler has done.
    connect(Button8, &QPushButton::clicked, this, &TForm1::tellGeneratorState);
    connect(findChild<QPushButton *>("Button6"), &QPushButton::clicked, this, &TForm1::announceCheck);
    connect(this, &TForm1::answerGraded, this, &TForm1::announceGrade);

    announcer = new accessibility::LiveAnnouncer(this);
    connect(Img_polz, &MicrophoneProbe::announcement, announcer, &accessibility::LiveAnnouncer::announce);
    // Qt tells a reader of a new name with the object instead of the name,
    // so Orca cannot say it: the switch's new state is announced.
    connect(Button8, &QPushButton::clicked, this, [this] { announcer->announce(Button8->accessibleName()); });
}

void TForm1::tellGeneratorState()
{
    Button8->setAccessibleName(selection.gen_on == 1 ? QStringLiteral("Генератор: включён")
                                                : QStringLiteral("Генератор: выключен"));
}

void TForm1::describeCheck()
{
    accessibility::setReadOutName(Lbl_prov, selection.teacher.gradeAnswer
                                                ? tr("Результат проверки: %1")
                                                : QStringLiteral("Результат проверки: ожидаемая длина волны %1 см"));
}

void TForm1::announceCheck()
{
    // An empty answer is not checked, and the result stays as it was; a
    // graded one is told by announceGrade.
    if (selection.teacher.gradeAnswer || Ed_o->text().isEmpty() || Lbl_prov->text().isEmpty())
        return;
    announcer->announce(QStringLiteral("Ваш ответ: %1 см. Ожидаемая длина волны: %2 см")
                            .arg(Ed_o->text(), Lbl_prov->text()));
}
