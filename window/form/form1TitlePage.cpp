// SPDX-License-Identifier: GPL-3.0-or-later
// Page P1, the title page: "Лабораторная работа" at the top left and, lower
// down, a frame holding the wave diagram and the title lettering.

#include "controls/formControls.h"
#include "form/letteredPicture.h"
#include "form/mainUnit.h"
#include "controls/pictureBox.h"
#include "pictureResources.h"
#include "pictures.h"
#include "controls/rectangleShape.h"

#include <QFrame>

void TForm1::buildTitlePage()
{
    addLabel(P1, {"Label1", {144, 16, 215, 24}, QT_TRANSLATE_NOOP("TForm1", "Лабораторная работа"), kArial21, AutoSize});

    QWidget *box = addGroupBox(P1, "GroupBox2", {8, 104, 977, 385}, GroupBox::Frame::Flat);

    // The frame keeps a white margin of 5 px around the wave diagram.
    auto *frame = new RectangleShape(palette().color(QPalette::Highlight), 1, box);
    frame->setObjectName("Shape1");
    frame->setGeometry(32, 8, 510, 149);

    // The name in the lab's language.
    auto *lettering = new PictureBox(QSize(293, 80), box);
    lettering->picture() = letteredPicture(assets::titlePicture,
                                           {QT_TRANSLATE_NOOP("TForm1", "Интерференция"),
                                            QT_TRANSLATE_NOOP("TForm1", "звуковых волн")},
                                           [](const QStringList &texts) {
                                               return pictures::drawTitleLettering(texts[0], texts[1]);
                                           });
    lettering->setObjectName("Image1");
    lettering->move(552, 10);

    auto *waves = new PictureBox(assets::picture(assets::wavesPicture), box);
    waves->setObjectName("Image2");
    waves->move(37, 13);
}
