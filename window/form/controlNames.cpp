// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/controlNames.h"

#include "accessibility/accessibleControls.h"
#include "labState.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// Gives the form's widgets the names and descriptions a screen reader speaks, finding them by
// object name instead of through member pointers. A table of untranslated texts covers the widgets
// with fixed wording, and nameControls looks up its rows one by one and translates them at the
// moment of the call. A second part, reached once GroupBox3 exists, handles the wires, two
// read-outs and the generator's choice buttons from name lists and the lab's tables. The names
// used here must match those given where the widgets are built.
struct Description {
    // Matched exactly against the widget's objectName, so renaming a widget means changing its row
    // too; a row that matches nothing is passed over in silence.
    const char *control;
    const char *name;        // empty: the control's own text names it
    const char *description; // may be empty
};

// QT_TRANSLATE_NOOP marks the literals for extraction and translates nothing. Its context, TForm1,
// must stay the one nameControls passes to translate, or the lookup misses and the Russian source
// text is used.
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

// The first four shapes form one wire of the cable and the last four the other. Unlike the table's
// rows, these names are used without a null test, so they must all exist on a built bench.
constexpr const char *kLeftWires[] = {"Shape12", "Shape6", "Shape2", "Shape4", "Shape13", "Shape5", "Shape3", "Shape7"};
constexpr const char *kRightWires[] = {"Shape17", "Shape15", "Shape9", "Shape10", "Shape16", "Shape14", "Shape8", "Shape11"};

// The length goes along because a string_view need not end in a null character.
QString fromName(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

} // namespace

// Can be called again after more pages are built: the table's rows then set the same texts anew
// and reach the new widgets. The part after the GroupBox3 test expects the whole bench, not a
// half-built one.
void nameControls(QWidget &form)
{
    for (const Description &each : kDescriptions) {
        auto *control = form.findChild<QWidget *>(QString::fromLatin1(each.control));
        if (!control)
            continue; // on a page not yet built
        // An empty text leaves the property as it is. Button8 depends on this: its row has no
        // name, so a later call does not overwrite the on or off state set by tellGeneratorState.
        if (each.name[0])
            control->setAccessibleName(QCoreApplication::translate("TForm1", each.name));
        if (each.description[0])
            control->setAccessibleDescription(QCoreApplication::translate("TForm1", each.description));
    }
    // The bench's controls, once it is built.
    if (!form.findChild<QWidget *>("GroupBox3"))
        return;
    const QString leftWire = QCoreApplication::translate("TForm1", "Провод левого динамика");
    const QString rightWire = QCoreApplication::translate("TForm1", "Провод правого динамика");
    for (const char *wire : kLeftWires)
        form.findChild<QWidget *>(wire)->setAccessibleName(leftWire);
    for (const char *wire : kRightWires)
        form.findChild<QWidget *>(wire)->setAccessibleName(rightWire);

    // The pattern goes over with %1 unfilled, since the read-out's text changes as the lab runs;
    // the level buttons below have theirs filled at once.
    accessibility::setReadOutName(form.findChild<QLabel *>("Lbl_ton"),
                                  QCoreApplication::translate("TForm1", "Частота генератора: %1"));
    accessibility::setReadOutName(form.findChild<QLabel *>("Lbl_lev"),
                                  QCoreApplication::translate("TForm1", "Уровень сигнала: %1"));

    // Their names tell the frequency, unless it is hidden (the form names them then).
    const QString chooseFrequency = QCoreApplication::translate("TForm1", "Выбрать частоту генератора");
    // The fixed table will do even when the frequencies are dealt to other buttons, because the
    // whole row gets one description that names no frequency.
    for (const lab::FrequencyRow &row : lab::kFrequencyTable)
        form.findChild<QPushButton *>(fromName(row.button))->setAccessibleDescription(chooseFrequency);
    for (const lab::LevelRow &row : lab::kLevelTable) {
        auto *button = form.findChild<QPushButton *>(fromName(row.button));
        // The button's face shows a mere 1 to 4, so the name carries the level itself: a row whose
        // lev is 800 gives «Уровень 800».
        button->setAccessibleName(QCoreApplication::translate("TForm1", "Уровень %1").arg(row.lev));
        button->setAccessibleDescription(QCoreApplication::translate("TForm1", "Выбрать уровень сигнала генератора"));
    }
}
