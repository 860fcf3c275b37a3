// SPDX-License-Identifier: GPL-3.0-or-later
// The bench on page P3: two loudspeakers wired to the generator, whose
// picture carries the two displays, the read-outs and nine buttons, and the
// microphone on its rail between them.

#include "controls/benchRays.h"
#include "accessibility/choiceGroupKeys.h"
#include "controls/formControls.h"
#include "form/letteredPicture.h"
#include "form/namedControls.h"
#include "labState.h"
#include "form/mainUnit.h"
#include "controls/microphoneProbe.h"
#include "controls/pictureBox.h"
#include "pictureResources.h"
#include "pictures.h"
#include "controls/rectangleShape.h"
#include "controls/sunkenBevel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

struct Place {
    const char *name;
    QRect geometry;
};

// Two cables of two wires each, from the loudspeakers' terminals into the
// sides of the generator; each wire is drawn as 3 px wide rectangles.
constexpr Place kWires[] = {
    {"Shape12", {77, 10, 3, 40}},  {"Shape6", {77, 10, 120, 3}},   {"Shape2", {195, 10, 3, 167}},
    {"Shape4", {195, 176, 120, 3}}, {"Shape13", {87, 20, 3, 30}},  {"Shape5", {87, 20, 98, 3}},
    {"Shape3", {184, 20, 3, 168}},  {"Shape7", {184, 186, 131, 3}}, {"Shape17", {894, 10, 3, 40}},
    {"Shape15", {781, 10, 116, 3}}, {"Shape9", {778, 10, 3, 167}},  {"Shape10", {661, 176, 120, 3}},
    {"Shape16", {885, 20, 3, 30}},  {"Shape14", {790, 18, 97, 3}},  {"Shape8", {790, 20, 3, 168}},
    {"Shape11", {661, 186, 131, 3}},
};

constexpr LabelSpec kBenchLabels[] = {
    {"Lbl_ton", {344, 53, 81, 18}, QT_TRANSLATE_NOOP("TForm1", "500 Гц"), kArial16BoldItalic, 0, kWhite},
    {"Label3", {340, 174, 81, 18}, QT_TRANSLATE_NOOP("TForm1", "ЧАСТОТА"), kArial15Bold, 0, kWhite},
    {"Label7", {174, 452, 182, 18}, QT_TRANSLATE_NOOP("TForm1", "Смещение микрофона"), kArial16BoldItalic, AutoSize | WordWrap},
    {"Label8", {550, 452, 247, 18}, QT_TRANSLATE_NOOP("TForm1", "Не забудьте включить звук !!!"), kArial16BoldItalic, AutoSize | WordWrap, kGreen},
    {"Lbl_lev", {528, 45, 105, 18}, "800", kArial16BoldItalic, Centred, kWhite},
};

// The generator's buttons stand on the lower band of its picture: the
// frequency group, the switch, the level group.
constexpr int kButtonTop = 172;
constexpr int kButtonHeight = 22;
constexpr ButtonSpec kGeneratorButtons[] = {
    {"Button12", {418, kButtonTop, 20, kButtonHeight}, "1", kArial16Bold, true},
    {"Button11", {439, kButtonTop, 20, kButtonHeight}, "2", kArial16Bold, true},
    {"Button13", {460, kButtonTop, 20, kButtonHeight}, "3", kArial16Bold, true},
    {"Button14", {481, kButtonTop, 20, kButtonHeight}, "4", kArial16Bold, true},
    {"Button8", {521, kButtonTop, 50, kButtonHeight}, QT_TRANSLATE_NOOP("TForm1", "вкл"), kArial16},
    {"Button9", {572, kButtonTop, 20, kButtonHeight}, "1", kArial16Bold, true},
    {"Button10", {593, kButtonTop, 20, kButtonHeight}, "2", kArial16Bold, true},
    {"Button15", {614, kButtonTop, 20, kButtonHeight}, "3", kArial16Bold, true},
    {"Button16", {635, kButtonTop, 20, kButtonHeight}, "4", kArial16Bold, true},
};

PictureBox *addPicture(QWidget *bench, const char *name, const char *resource, QPoint place)
{
    auto *picture = new PictureBox(assets::picture(resource), bench);
    picture->setObjectName(name);
    picture->move(place);
    return picture;
}

PictureBox *addSurface(QWidget *bench, const char *name, QRect geometry)
{
    auto *surface = new PictureBox(geometry.size(), bench);
    surface->setObjectName(name);
    surface->move(geometry.topLeft());
    return surface;
}

} // namespace

void TForm1::buildBench()
{
    addLabel(P3, {"Lbl_otv", {674, 484, 4, 18}, "", kArial16BoldItalic, AutoSize});
    GroupBox3 = addGroupBox(P3, "GroupBox3", {8, 8, 976, 490}, GroupBox::Frame::Etched);

    // The loudspeaker photograph is opaque, white background included.
    addPicture(GroupBox3, "Img_din", assets::loudspeakerPicture, {8, 8});
    addPicture(GroupBox3, "Image4", assets::loudspeakerPicture, {816, 8});
    // The generator's name in the lab's language.
    PictureBox *generator = addSurface(GroupBox3, "Img_gen", {313, 8, 350, 190});
    generator->picture() =
        letteredPicture(assets::generatorPicture, {QT_TRANSLATE_NOOP("TForm1", "ГЕНЕРАТОР ЗВУКОВОЙ")},
                        [](const QStringList &texts) { return pictures::drawGeneratorFront(texts[0]); });
    Img_graf = addSurface(GroupBox3, "Img_graf", {337, 45, 162, 110});
    Img_ur = addSurface(GroupBox3, "Img_ur", {529, 56, 105, 97});
    Img_polz = new MicrophoneProbe(assets::picture(assets::microphonePicture), GroupBox3);
    Img_polz->setObjectName("Img_polz");
    Img_polz->move(100, 345);
    Img_polz->setCursor(Qt::PointingHandCursor);

    for (const LabelSpec &label : kBenchLabels)
        addLabel(GroupBox3, label);
    Lbl_ton = GroupBox3->findChild<QLabel *>("Lbl_ton");
    Lbl_lev = GroupBox3->findChild<QLabel *>("Lbl_lev");

    auto *rail = new SunkenBevel(GroupBox3);
    rail->setObjectName("Bevel1");
    rail->setGeometry(80, 428, 816, 5);

    for (const Place &wire : kWires) {
        auto *shape = new RectangleShape(kGrey, 2, GroupBox3);
        shape->setObjectName(wire.name);
        shape->setGeometry(wire.geometry);
    }

    rays = new BenchRays(GroupBox3);

    for (const ButtonSpec &button : kGeneratorButtons)
        addButton(GroupBox3, button);
    Button8 = GroupBox3->findChild<QPushButton *>("Button8");
    // The arrows walk each row by its values, whatever Tab's order.
    const auto button = [this](std::string_view name) {
        return GroupBox3->findChild<QPushButton *>(QString::fromLatin1(name.data(), qsizetype(name.size())));
    };
    QVector<QPushButton *> frequencies, levels;
    for (const lab::FrequencyRow &row : lab::kFrequencyTable)
        frequencies.append(button(row.button));
    for (const lab::LevelRow &row : lab::kLevelTable)
        levels.append(button(row.button));
    new ChoiceGroupKeys(frequencies);
    new ChoiceGroupKeys(levels);

    // The read-outs lie over the display surfaces, the microphone over the
    // rail and its captions, the wires over both loudspeakers and the edges of
    // the generator; the rays over all of these and under the buttons.
    stackInOrder(GroupBox3, {
        "Img_din", "Img_gen", "Img_graf", "Lbl_ton", "Label3", "Label7", "Bevel1", "Label8", "Img_ur",
        "Img_polz", "Lbl_lev", "Shape2", "Shape3", "Shape4", "Shape5", "Shape6", "Shape7", "Shape8", "Shape9",
        "Shape10", "Shape11", "Image4", "Shape12", "Shape13", "Shape14", "Shape15", "Shape16", "Shape17",
        "BenchRays", "Button12", "Button11", "Button13", "Button14", "Button8", "Button9", "Button10",
        "Button15", "Button16",
    });
}
