// Start-up and shut-down of the window, and the generator's buttons.

#include "labState.h"
#include "mainUnit.h"

#include <QFrame>
#include <QLabel>

void TForm1::FormCreate()
{
    random.seedFromClock();
    showPage(P1);
    Lbl_prov->clear();
    Lbl_ton->setText(QString::number(lab::ton) + QStringLiteral(" Гц"));
    Lbl_lev->setText(QString::number(lab::lev));
    // Qt paints every widget double-buffered, the bench included.
}

void TForm1::FormDestroy()
{
}

void TForm1::Button3Click()
{
}

void TForm1::Button5Click()
{
    window()->close();
}

void TForm1::Button8Click()
{
}

void TForm1::Button12Click()
{
}

void TForm1::Button11Click()
{
}

void TForm1::Button13Click()
{
}

void TForm1::Button14Click()
{
}

void TForm1::Button9Click()
{
}

void TForm1::Button10Click()
{
}

void TForm1::Button15Click()
{
}

void TForm1::Button16Click()
{
}
