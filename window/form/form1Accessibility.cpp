// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of each control: a Russian name and, where it
// helps, a description; the read-outs name themselves by what they show, the
// generator's chosen frequency and level are checked, and the check result
// and each maximum the microphone comes to rest at are announced.

#include "accessibility/accessibleControls.h"
#include "labState.h"
#include "form/mainUnit.h"
#include "controls/microphoneProbe.h"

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
    {"Button4", "", QT_TRANSLATE_NOOP("TForm1", "Показать титульную страницу")},
    {"Button1", "", QT_TRANSLATE_NOOP("TForm1", "Показать теорию и ход работы")},
    {"Button2", "", QT_TRANSLATE_NOOP("TForm1", "Показать стенд с генератором, динамиками и микрофоном")},
    {"Button3", "", QT_TRANSLATE_NOOP("TForm1", "Открыть калькулятор")},
    {"Button5", "", QT_TRANSLATE_NOOP("TForm1", "Закрыть программу")},
    {"Btn_help", QT_TRANSLATE_NOOP("TForm1", "Справка"),
     QT_TRANSLATE_NOOP("TForm1", "Как выполнить работу, клавиши, настройки учителя, журнал, режим экрана; открывается и клавишей F1")},
    {"P1", QT_TRANSLATE_NOOP("TForm1", "Титульная страница"), ""},
    {"P2", QT_TRANSLATE_NOOP("TForm1", "Теория и ход работы"), ""},
    {"P3", QT_TRANSLATE_NOOP("TForm1", "Стенд для опыта"), ""},

    {"GroupBox2", QT_TRANSLATE_NOOP("TForm1", "Заставка"), ""},
    {"Shape1", QT_TRANSLATE_NOOP("TForm1", "Рамка рисунка"), ""},
    {"Image1", QT_TRANSLATE_NOOP("TForm1", "Надпись: Интерференция звуковых волн"), ""},
    {"Image2", QT_TRANSLATE_NOOP("TForm1", "Рисунок: волны движущегося источника звука"), ""},

    {"GroupBox1", QT_TRANSLATE_NOOP("TForm1", "Теория и ход работы"), ""},
    {"Label9", QT_TRANSLATE_NOOP("TForm1", "Теория"), ""},
    {"Label10", QT_TRANSLATE_NOOP("TForm1", "Ход работы"), ""},

    {"Lbl_otv", QT_TRANSLATE_NOOP("TForm1", "Ответ"), ""},
    {"GroupBox3", QT_TRANSLATE_NOOP("TForm1", "Стенд"), ""},
    {"Img_din", QT_TRANSLATE_NOOP("TForm1", "Левый динамик"), ""},
    {"Image4", QT_TRANSLATE_NOOP("TForm1", "Правый динамик"), ""},
    {"Img_gen", QT_TRANSLATE_NOOP("TForm1", "Звуковой генератор"), ""},
    {"Img_graf", QT_TRANSLATE_NOOP("TForm1", "Экран осциллографа"), QT_TRANSLATE_NOOP("TForm1", "Кривая сигнала генератора")},
    {"Img_ur", QT_TRANSLATE_NOOP("TForm1", "Индикатор уровня"), QT_TRANSLATE_NOOP("TForm1", "Столбики громкости сигнала")},
    {"Bevel1", QT_TRANSLATE_NOOP("TForm1", "Рельс микрофона"), ""},
    {"BenchRays", QT_TRANSLATE_NOOP("TForm1", "Лучи от динамиков к микрофону"), ""},
    {"Button8", "", QT_TRANSLATE_NOOP("TForm1", "Включает и выключает звук генератора")},
    {"Img_polz", "",
     QT_TRANSLATE_NOOP("TForm1", "Стрелки влево и вправо двигают микрофон на 1 см, с Shift на 10 см; Home и End ведут к концам рельса")},

    {"GroupBox4", QT_TRANSLATE_NOOP("TForm1", "Ответы"), ""},
    {"Button6", "", QT_TRANSLATE_NOOP("TForm1", "Показать ожидаемую длину волны рядом с вашим ответом")},
    {"Button7", "", QT_TRANSLATE_NOOP("TForm1", "Очистить поля ответов")},
    {"Ed_a", QT_TRANSLATE_NOOP("TForm1", "Длина хода левой волны, см"), ""},
    {"Ed_b", QT_TRANSLATE_NOOP("TForm1", "Длина хода правой волны, см"), ""},
    {"Ed_v", QT_TRANSLATE_NOOP("TForm1", "Номер максимума"), ""},
    {"Ed_o", QT_TRANSLATE_NOOP("TForm1", "Длина волны, см"), QT_TRANSLATE_NOOP("TForm1", "Ваш ответ: цифры и запятая")},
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
            control->setAccessibleName(tr(each.name));
        if (each.description[0])
            control->setAccessibleDescription(tr(each.description));
    }
    for (const char *wire : kLeftWires)
        findChild<QWidget *>(wire)->setAccessibleName(tr("Провод левого динамика"));
    for (const char *wire : kRightWires)
        findChild<QWidget *>(wire)->setAccessibleName(tr("Провод правого динамика"));

    accessibility::setReadOutName(Lbl_ton, tr("Частота генератора: %1"));
    accessibility::setReadOutName(Lbl_lev, tr("Уровень сигнала: %1"));

    // Their names tell the frequency, unless it is hidden (showFrequencyButtons).
    for (const lab::FrequencyRow &row : lab::kFrequencyTable)
        findChild<QPushButton *>(fromName(row.button))->setAccessibleDescription(tr("Выбрать частоту генератора"));
    for (const lab::LevelRow &row : lab::kLevelTable) {
        auto *button = findChild<QPushButton *>(fromName(row.button));
        button->setAccessibleName(tr("Уровень %1").arg(row.lev));
        button->setAccessibleDescription(tr("Выбрать уровень сигнала генератора"));
    }
    tellGeneratorState();

    // Connected after the handler, so it tells what the handler has done.
    connect(Button8, &QPushButton::clicked, this, &TForm1::tellGeneratorState);
    connect(this, &TForm1::answerChecked, this, &TForm1::announceCheck);

    announcer = new accessibility::LiveAnnouncer(this);
    connect(Img_polz, &MicrophoneProbe::announcement, announcer, &accessibility::LiveAnnouncer::announce);
    // Qt tells a reader of a new name with the object instead of the name,
    // so Orca cannot say it: the switch's new state is announced.
    connect(Button8, &QPushButton::clicked, this, [this] { announcer->announce(Button8->accessibleName()); });
}

void TForm1::tellGeneratorState()
{
    Button8->setAccessibleName(selection.gen_on == 1 ? tr("Генератор: включён")
                                                : tr("Генератор: выключен"));
}

void TForm1::describeCheck()
{
    const bool plainCheck = !selection.teacher.gradeAnswer && !selection.teacher.hiddenFrequency;
    accessibility::setReadOutName(Lbl_prov, plainCheck ? tr("Результат проверки: ожидаемая длина волны %1 см")
                                                       : tr("Результат проверки: %1"));
    accessibility::setReadOutName(Lbl_tries, tr("Попыток проверки на этой частоте: %1"));
    accessibility::setReadOutName(Lbl_status, tr("Стенд: %1"));
}
