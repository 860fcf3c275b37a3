// SPDX-License-Identifier: GPL-3.0-or-later
// The microphone dragged along its rail: the picture follows the mouse
// within the rail's ends; with the generator on, the red rays follow it one
// move behind, the path lengths, the order of a maximum and the level are
// shown, and the meter is redrawn; with it off only the picture moves. The
// keys move it as a drag to the same places does, and the whole exercise
// runs from the keyboard alone.

#include "accessibility/accessibleControls.h"
#include "controls/benchRays.h"
#include "interference.h"
#include "controls/microphoneProbe.h"
#include "windowFixture.h"

#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

class ProbeTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form->Button2Click();
        microphone = &driver().microphone();
        bench = control("GroupBox3");
    }

    // The mouse at a point of the bench; the microphone picture gets it
    // relative to where it stands at that moment, as under a mouse grab.
    void mouse(QEvent::Type type, QPoint onBench)
    {
        const QPointF global = bench->mapToGlobal(QPointF(onBench));
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, microphone->mapFromGlobal(global), global, button, held, Qt::NoModifier);
        QApplication::sendEvent(microphone, &event);
    }
    // Presses on the microphone's grille, the given distance right of its left edge.
    void press(int intoPicture = 30) { mouse(QEvent::MouseButtonPress, {microphone->x() + intoPicture, 380}); }
    void moveTo(int benchX) { mouse(QEvent::MouseMove, {benchX, 380}); }
    void release(int benchX) { mouse(QEvent::MouseButtonRelease, {benchX, 380}); }

    QImage benchShot() const { return screenshot().copy(QRect(bench->mapTo(form.get(), QPoint()), bench->size())); }
    std::string text(const char *name) const
    {
        if (auto *edit = driver().control<QLineEdit>(name))
            return edit->text().toStdString();
        return control<QLabel>(name)->text().toStdString();
    }

    PictureBox *microphone = nullptr;
    QWidget *bench = nullptr;
};

// A key held on the microphone: its press, the repeats, its release.
struct Hold {
    Qt::Key key;
    int presses = 1; // the first press and its repeats
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// What the bench shows after one step of a drag or of a key.
struct Seen {
    int left;
    std::string a, b, order, level;
    int leftAmplitude, rightAmplitude;
    int rayX, prevRayX;
    QList<QLine> rays;
    friend bool operator==(const Seen &, const Seen &) = default;
    friend std::ostream &operator<<(std::ostream &os, const Seen &s)
    {
        os << "left " << s.left << ", a " << s.a << ", b " << s.b << ", order '" << s.order << "', level "
           << s.level << ", amplitude " << s.leftAmplitude << "/" << s.rightAmplitude << ", rays to "
           << s.rayX << " after " << s.prevRayX << ":";
        for (const QLine &ray : s.rays)
            os << " (" << ray.x1() << "," << ray.y1() << ")-(" << ray.x2() << "," << ray.y2() << ")";
        return os;
    }
};

class KeyboardTest : public ProbeTest
{
protected:
    Seen seen() const
    {
        return {microphone->x(), text("Ed_a"), text("Ed_b"), text("Ed_v"), text("Lbl_lev"),
                form->channels().amplitudes().left, form->channels().amplitudes().right,
                form->microphoneDrag().ray_x, form->microphoneDrag().prev_ray_x,
                control<BenchRays>("BenchRays")->shownLines()};
    }

    void key(QEvent::Type type, const Hold &hold, bool repeat)
    {
        QKeyEvent event(type, hold.key, hold.modifiers, QString(), repeat);
        QApplication::sendEvent(microphone, &event);
    }

    // Releases the key and waits until the microphone lets go, which it does
    // only once no press has followed for a moment.
    void letGo(const Hold &hold)
    {
        key(QEvent::KeyRelease, hold, false);
        EXPECT_TRUE(QTest::qWaitFor([this] { return form->microphoneDrag().dragging == 0; }, 2000));
    }

    // Holds the keys one after the other; what is seen after every press,
    // and after every release.
    std::vector<Seen> pressKeys(const std::vector<Hold> &holds)
    {
        std::vector<Seen> steps;
        for (const Hold &hold : holds) {
            for (int i = 0; i < hold.presses; ++i) {
                // A repeat comes as a release and a press, both marked as repeats.
                if (i > 0)
                    key(QEvent::KeyRelease, hold, true);
                key(QEvent::KeyPress, hold, i > 0);
                steps.push_back(seen());
            }
            letGo(hold);
            steps.push_back(seen());
        }
        return steps;
    }

    // Drags the microphone to the same places the keys reached: one press,
    // a move per key press, and a release where each key was released.
    std::vector<Seen> dragAlong(const std::vector<Seen> &keySteps, const std::vector<Hold> &holds)
    {
        std::vector<Seen> steps;
        std::size_t step = 0;
        for (const Hold &hold : holds) {
            press(lab::bench::kMicrophoneTopCentre);
            for (int i = 0; i < hold.presses; ++i) {
                moveTo(keySteps[step++].left + lab::bench::kMicrophoneTopCentre);
                steps.push_back(seen());
            }
            release(microphone->x() + lab::bench::kMicrophoneTopCentre);
            steps.push_back(seen());
            ++step;
        }
        return steps;
    }
};

TEST_F(KeyboardTest, KeysMoveTheMicrophoneExactlyAsADragToTheSamePlaces)
{
    struct Case {
        const char *what;
        bool generatorOn;
        int ton;
        std::vector<Hold> holds;
        std::vector<int> lefts; // after each press
    };
    const Case cases[] = {
        {"one step right", true, 400, {{Qt::Key_Right}}, {101}},
        {"ten and ten with Shift, held", true, 400, {{Qt::Key_Right, 3, Qt::ShiftModifier}}, {110, 120, 130}},
        {"to the bench centre and back a step", true, 400,
         {{Qt::Key_Right, 39, Qt::ShiftModifier}, {Qt::Key_Left, 3}}, {}},
        {"End, and past it", true, 400, {{Qt::Key_End}, {Qt::Key_Right, 2}}, {809, 809, 809}},
        {"Home from the far end", true, 1000, {{Qt::Key_End}, {Qt::Key_Home}, {Qt::Key_Left}}, {809, 100, 100}},
        {"a maximum at 1000 Hz", true, 1000, {{Qt::Key_Right, 38, Qt::ShiftModifier}, {Qt::Key_Right, 7}}, {}},
        {"generator off", false, 400, {{Qt::Key_Right, 5, Qt::ShiftModifier}, {Qt::Key_Left}}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Seen> byKeys, byDrag;
        for (bool keys : {true, false}) {
            TearDown();
            SetUp();
            if (c.generatorOn)
                form->Button8Click();
            if (c.ton == 1000)
                form->Button14Click();
            if (keys)
                byKeys = pressKeys(c.holds);
            else
                byDrag = dragAlong(byKeys, c.holds);
        }
        std::vector<int> pressedTo;
        for (std::size_t i = 0, step = 0; i < c.holds.size(); ++i, ++step)
            for (int p = 0; p < c.holds[i].presses; ++p)
                pressedTo.push_back(byKeys[step++].left);
        if (!c.lefts.empty()) {
            EXPECT_EQ(pressedTo, c.lefts);
        }
        ASSERT_EQ(byKeys.size(), byDrag.size());
        for (std::size_t i = 0; i < byKeys.size(); ++i)
            EXPECT_EQ(byKeys[i], byDrag[i]) << "step " << i;
        // While a key is held the rays show; its release takes them away.
        EXPECT_EQ(byKeys.front().rays.size(), c.generatorOn ? 2u : 0u);
        EXPECT_TRUE(byKeys.back().rays.isEmpty());
        EXPECT_EQ(form->microphoneDrag().dragging, 0);
    }
}

TEST_F(KeyboardTest, TheBenchCentreAt400HzIsAMaximumReachedByKeys)
{
    form->Button8Click();
    pressKeys({{Qt::Key_Right, 39, Qt::ShiftModifier}, {Qt::Key_Left, 3}});
    EXPECT_EQ(seen(), (Seen{487, "472", "472", "0", "2000", 2000, 2000, 520, 521, {}}));
}

TEST_F(KeyboardTest, AKeyRepeatIsAnnouncedOnceAtItsFinalPlace)
{
    auto *announcer = driver().control<accessibility::LiveAnnouncer>(QString());
    ASSERT_NE(announcer, nullptr);
    QSignalSpy announced(announcer, &accessibility::LiveAnnouncer::announced);
    form->Button8Click();
    // Through the maxima of orders 7 down to 0 and on to the centre, held
    // well past the time a pause would be announced after.
    Hold hold{Qt::Key_Right, 387};
    for (int i = 0; i < hold.presses; ++i) {
        if (i > 0)
            key(QEvent::KeyRelease, hold, true);
        key(QEvent::KeyPress, hold, i > 0);
        if (i % 100 == 0)
            QTest::qWait(400);
    }
    EXPECT_EQ(announced.count(), 0);
    letGo(hold);
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0).at(0).toString(), "Максимум, номер 0");
    // A place that is no maximum is told by the slider alone.
    pressKeys({{Qt::Key_End}});
    QTest::qWait(400);
    EXPECT_EQ(announced.count(), 1);
}

TEST_F(KeyboardTest, TheWholeExerciseRunsFromTheKeyboardAlone)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    form->Button4Click();
    QApplication::setActiveWindow(form.get());
    control("Button1")->setFocus(Qt::TabFocusReason);
    auto focused = [] { return QApplication::focusWidget()->objectName().toStdString(); };
    auto tabTo = [&](const char *name) {
        for (int i = 0; i < 25 && focused() != name; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(focused(), name);
    };
    auto keyClick = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    auto *announcer = driver().control<accessibility::LiveAnnouncer>(QString());
    QSignalSpy announced(announcer, &accessibility::LiveAnnouncer::announced);

    tabTo("Button2"); // "Эксперимент"
    keyClick(Qt::Key_Space);
    ASSERT_TRUE(control("P3")->isVisible());
    tabTo("Button8"); // the switch
    keyClick(Qt::Key_Return);
    EXPECT_EQ(form->bench().selection().gen_on, 1);
    tabTo("Button14"); // 1000 Hz
    keyClick(Qt::Key_Space);
    EXPECT_EQ(form->bench().selection().ton, 1000);
    tabTo(driver().microphone().objectName().toLatin1().constData());
    for (int i = 0; i < 38; ++i)
        keyClick(Qt::Key_Right, Qt::ShiftModifier);
    for (int i = 0; i < 7; ++i)
        keyClick(Qt::Key_Right);
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->microphoneDrag().dragging == 0; }, 2000));
    EXPECT_EQ(microphone->x(), 487);
    EXPECT_EQ(text("Ed_v"), "0");
    EXPECT_EQ(text("Lbl_lev"), "2000");
    EXPECT_EQ(form->channels().amplitudes().left, 2000);
    ASSERT_GE(announced.count(), 1);
    EXPECT_EQ(announced.last().at(0).toString(), "Максимум, номер 0");

    tabTo("Ed_o");
    QTest::keyClicks(QApplication::focusWidget(), "33");
    for (int i = 0; i < 5; ++i)
        keyClick(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), "Button6"); // "Проверить"
    keyClick(Qt::Key_Space);
    EXPECT_EQ(text("Lbl_prov"), "33,00");
    EXPECT_EQ(announced.last().at(0).toString(), "Ваш ответ: 33 см. Ожидаемая длина волны: 33,00 см");
    QLocale::setDefault(QLocale::system());
}

// The distance from point p to the segment of the line.
double distance(QPoint p, QLine line)
{
    const QPointF a = line.p1(), b = line.p2(), d = b - a;
    const double t = std::clamp(QPointF::dotProduct(QPointF(p) - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
    const QPointF nearest = a + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// What the not-xor pen turns a pixel into: the inverse of red xor the pixel.
QRgb notXorRed(QRgb under)
{
    return qRgb(qRed(under), 255 - qGreen(under), 255 - qBlue(under));
}

struct Difference {
    int changed = 0;
    int offTheRays = 0;     // changed pixels farther than the pen from every ray
    int notInverted = 0;    // changed pixels that are not the not-xor of the plain bench
    int onButtons = 0;      // changed pixels inside a generator button
};

// Compares a bench grab with a plain one, the rays drawn to ray x, outside
// the rectangles to skip.
Difference compare(const QImage &withRays, const QImage &plain, int rayX, const QList<QRect> &skip,
                   const QList<QRect> &buttons)
{
    const QLine rays[] = {QLine(83, 100, rayX, 345), QLine(891, 100, rayX, 345)};
    Difference d;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QPoint p(x, y);
            if (withRays.pixel(p) == plain.pixel(p) || std::any_of(skip.begin(), skip.end(), [&](QRect r) { return r.contains(p); }))
                continue;
            ++d.changed;
            d.offTheRays += std::min(distance(p, rays[0]), distance(p, rays[1])) > 2.0;
            d.notInverted += withRays.pixel(p) != notXorRed(plain.pixel(p));
            d.onButtons += std::any_of(buttons.begin(), buttons.end(), [&](QRect r) { return r.contains(p); });
        }
    return d;
}

TEST_F(ProbeTest, WithTheGeneratorOnTheRaysTrailTheMicrophoneAndGoAtRelease)
{
    form->Button8Click();
    QList<QRect> buttons;
    for (const QPushButton *button : driver().controls<QPushButton>(bench))
        buttons << button->geometry();
    const QImage plain = benchShot();

    // Pressed: rays to the top centre of the microphone at 100.
    press();
    Difference d = compare(benchShot(), plain, 133, {}, buttons);
    EXPECT_GT(d.changed, 800);
    EXPECT_EQ(d.offTheRays, 0);
    EXPECT_EQ(d.notInverted, 0);
    EXPECT_EQ(d.onButtons, 0);

    // The first move leaves them where they were; the second brings them to
    // where the first move put the microphone.
    moveTo(130 + 387);
    EXPECT_EQ(microphone->x(), 487);
    EXPECT_EQ(form->microphoneDrag().ray_x, 520);
    EXPECT_EQ(form->microphoneDrag().prev_ray_x, 133);
    moveTo(130 + 400);
    EXPECT_EQ(microphone->x(), 500);
    // The moves redraw the meter and the level read-out, and move the picture.
    const QList<QRect> skip = {control("Img_ur")->geometry(), control("Lbl_lev")->geometry(),
                               QRect(100, 345, 67, 177), QRect(487, 345, 67, 177), QRect(500, 345, 67, 177)};
    d = compare(benchShot(), plain, 520, skip, buttons);
    EXPECT_GT(d.changed, 800);
    EXPECT_EQ(d.offTheRays, 0);
    EXPECT_EQ(d.notInverted, 0);
    EXPECT_EQ(d.onButtons, 0);

    release(130 + 400);
    EXPECT_EQ(form->microphoneDrag().dragging, 0);
    EXPECT_TRUE(control<BenchRays>("BenchRays")->shownLines().isEmpty());
    EXPECT_EQ(compare(benchShot(), plain, 520, skip, buttons).changed, 0);
}

// A move repaints only what it changed; whatever it leaves out stays on the
// screen from before. So after every move the window's backing store must
// show what painting the whole window afresh shows: the rays where they are
// now and none where they were, the microphone, the meter and the read-outs.
TEST_F(ProbeTest, AfterEveryMoveTheScreenShowsWhatAWholeRepaintShows)
{
    QPaintDevice *device = form->backingStore()->paintDevice();
    ASSERT_EQ(device->devType(), QInternal::Image);
    const auto &shown = *static_cast<QImage *>(device);
    const auto stalePixels = [&] {
        QApplication::processEvents();
        const QImage screen = shown.convertToFormat(QImage::Format_RGB32);
        const QImage whole = screenshot();
        if (screen.size() != whole.size())
            return -1;
        int stale = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                stale += screen.pixel(x, y) != whole.pixel(x, y);
        return stale;
    };
    form->Button8Click();
    QApplication::processEvents();
    press();
    EXPECT_EQ(stalePixels(), 0);
    // Small and large steps both ways, into both ends of the rail, and the
    // generator switched off and on again in the middle of the drag.
    int x = 130;
    const int steps[] = {1, 2, 7, 7, 13, 50, 120, 500, 400, -1, -7, -33, -200, 0, 64, 5, -300, -900, 250, 11, -9, 40};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        if (steps[i] == 0) {
            form->Button8Click();
            EXPECT_EQ(stalePixels(), 0);
            form->Button8Click();
        }
        x += steps[i];
        moveTo(x);
        EXPECT_EQ(stalePixels(), 0);
    }
    release(x);
    EXPECT_EQ(stalePixels(), 0);
}

TEST_F(ProbeTest, EachMoveWithTheGeneratorOnShowsTheMaximumTestAndRedrawsTheMeter)
{
    struct Case {
        int left;
        const char *a, *b, *order, *level;
    };
    // At level 1000 and 400 Hz (83 cm).
    const Case cases[] = {
        {487, "472", "472", "0", "2000"},
        {488, "473", "472", "0", "2000"},
        {809, "766", "258", "", "1000"},
        {100, "246", "828", "7", "2000"},
    };
    form->Button8Click();
    press();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.left);
        moveTo(c.left + 30);
        ASSERT_EQ(microphone->x(), c.left);
        EXPECT_EQ(text("Ed_a"), c.a);
        EXPECT_EQ(text("Ed_b"), c.b);
        EXPECT_EQ(text("Ed_v"), c.order);
        EXPECT_EQ(text("Lbl_lev"), c.level);
        EXPECT_EQ(form->channels().amplitudes().left, std::stoi(c.level));
        EXPECT_EQ(form->channels().amplitudes().right, std::stoi(c.level));
        // The meter now shows one row per 500 units.
        const QImage meter = control<PictureBox>("Img_ur")->picture();
        const int rows = std::stoi(c.level) / 500;
        EXPECT_NE(meter.pixel(30, 92 - 4 * (rows - 1)) | 0xff000000, qRgb(53, 54, 60));
        EXPECT_EQ(meter.pixel(30, 92 - 4 * rows) | 0xff000000, qRgb(53, 54, 60));
    }
    release(130);
}

TEST_F(ProbeTest, WithTheGeneratorOffOnlyThePictureMoves)
{
    driver().control<QLineEdit>("Ed_a")->setText("12");
    form->Button9Click(); // level 1000, the generator off
    const QImage plain = benchShot();
    press();
    moveTo(130 + 200);
    moveTo(130 + 387);
    EXPECT_EQ(microphone->x(), 487);
    EXPECT_EQ(text("Ed_a"), "12");
    EXPECT_EQ(text("Ed_b"), "");
    EXPECT_EQ(text("Ed_v"), "");
    EXPECT_EQ(text("Lbl_lev"), "1000");
    EXPECT_EQ(form->channels().amplitudes().left, 1000);
    EXPECT_TRUE(control<BenchRays>("BenchRays")->shownLines().isEmpty());
    const QList<QRect> microphones = {QRect(100, 345, 67, 177), QRect(487, 345, 67, 177)};
    EXPECT_EQ(compare(benchShot(), plain, 520, microphones, {}).changed, 0);
    release(130 + 387);
    EXPECT_EQ(form->microphoneDrag().dragging, 0);
}

TEST_F(ProbeTest, TheMicrophoneStaysBetweenTheRailsEnds)
{
    struct Case {
        std::vector<int> mouseXs; // where the mouse goes after the press at 130
        int left;
    };
    const Case cases[] = {
        {{2000}, 809},
        {{-500}, 100},
        {{500, -500}, 100},
        {{2000, 789}, 759}, // back over the picture, 20 px left of where it was pressed
        {{180}, 150},
    };
    for (bool generatorOn : {false, true}) {
        if (generatorOn)
            form->Button8Click();
        for (const Case &c : cases) {
            SCOPED_TRACE(c.left);
            driver().moveMicrophoneTo(100);
            press();
            for (int x : c.mouseXs)
                moveTo(x);
            EXPECT_EQ(microphone->x(), c.left);
            EXPECT_EQ(microphone->y(), 345);
            release(c.mouseXs.back());
        }
    }
}

TEST_F(ProbeTest, MovesWithoutAPressAreIgnored)
{
    form->Button8Click();
    EXPECT_EQ(form->microphoneDrag().dragging, 0);
    moveTo(400);
    EXPECT_EQ(microphone->x(), 100);
    EXPECT_EQ(text("Ed_a"), "");
    EXPECT_TRUE(control<BenchRays>("BenchRays")->shownLines().isEmpty());
}

TEST(BenchRays, ALineDrawnTwiceIsGone)
{
    QWidget bench;
    bench.resize(200, 100);
    BenchRays rays(&bench);
    const QLine a(0, 0, 100, 50), b(10, 90, 190, 10);
    rays.drawLine(a);
    rays.drawLine(b);
    rays.drawLine(a);
    EXPECT_EQ(rays.shownLines(), QList<QLine>{b});
    rays.clear();
    EXPECT_TRUE(rays.shownLines().isEmpty());
}

} // namespace
