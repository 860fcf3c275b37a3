// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/accessibleControls.h"

#include "accessibility/accessibleAnswerField.h"
#include "benchReading.h"
#include "controls/labTitle.h"
#include "controls/microphoneProbe.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace accessibility {
namespace {

// Gives Qt the accessible interface for each kind of control in the window.
// installAccessibleControls registers accessibleControl as a factory, and Qt calls it with a class
// name and object when it needs an interface; the classes here then answer out of the live widget
// and keep no copy of its state. Spoken messages go the other way: LiveAnnouncer stores the text
// and raises events, and the reader gets the words back through Announcement. The property named
// here carries a read-out format from setReadOutName to LabelText.
const char kReadOutProperty[] = "readOutName";

// Every label, as a text object; like the buttons, taken over whole, since
// Qt asks for a label's interface while constructing it. Its name is the accessible name set on it, or
// its read-out name, or its text.
class LabelText : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit LabelText(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    // The cast holds because the constructor takes nothing but a QLabel.
    QLabel *label() const { return static_cast<QLabel *>(widget()); }

    // Only the name is decided here, afresh on each request, so a changed label text or format
    // shows without any notice to this object.
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (!label()->accessibleName().isEmpty())
            return label()->accessibleName();
        const QString format = label()->property(kReadOutProperty).toString();
        if (format.isEmpty())
            return label()->text();
        // section() cuts at the first colon, so a format without one would be read out whole, its
        // %1 included, while the label is empty.
        return label()->text().isEmpty() ? format.section(QLatin1Char(':'), 0, 0) : format.arg(label()->text());
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast comes before the conversion to void*: with two base classes the text interface
        // lies at another address than this, and Qt turns the pointer straight back into a text
        // interface.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Read only, without a caret or selection of its own.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        // Qt gives an end offset just past the last character, so 2 and 5 take three characters
        // from index 2; mid() cuts short a range that runs past the text.
        return label()->text().mid(startOffset, endOffset - startOffset);
    }
    // Counts the same string that text(startOffset, endOffset) slices, not the accessible name, so
    // offsets and length agree.
    int characterCount() const override { return int(label()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // An empty string with the range set to the whole text reports one run without formatting.
        return {};
    }
};

// Every push button, taken over from Qt's own because Qt asks for a
// button's interface while constructing it, before the window makes it
// checkable: a choice is a radio button, checked when chosen.
class PushButton : public QAccessibleWidget
{
public:
    explicit PushButton(QPushButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }
    // Role and state both ask this on every call, so an interface made for a plain button becomes
    // a radio button's once the button is checkable.
    bool isChoice() const { return button()->isCheckable(); }

    QAccessible::Role role() const override { return isChoice() ? QAccessible::RadioButton : QAccessible::Button; }

    QString text(QAccessible::Text t) const override
    {
        // The mnemonic mark is not for reading: "&Start" is named "Start". A name set on purpose
        // goes through the base class untouched.
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return QString(button()->text()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        if (isChoice()) {
            state.checkable = true;
            state.checked = button()->isChecked();
        }
        return state;
    }

    // The press action stands first, ahead of those the base class offers, such as taking the
    // focus.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &actionName) override
    {
        // click() takes the path of a real press: it emits the button's signals, checks a
        // checkable button and does nothing on a disabled one.
        if (actionName == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

// The microphone on the rail as a slider over its shift along the rail, the
// place as everybody shows it.
class MicrophoneSlider : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit MicrophoneSlider(MicrophoneProbe *probe)
        : QAccessibleWidget(probe, QAccessible::Slider)
    {
    }

    MicrophoneProbe *probe() const { return static_cast<MicrophoneProbe *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("TForm1", "Микрофон, смещение %1 см").arg(lab::shownPlace(probe()->x()));
        return QAccessibleWidget::text(t);
    }

    // As for labels, the cast picks the value interface's own address; without this override Qt
    // would find no value to read or set.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Reported in shown units, like the name and the limits; setCurrentValue converts back with
    // modelPlace.
    QVariant currentValue() const override { return lab::shownPlace(probe()->x()); }
    void setCurrentValue(const QVariant &value) override
    {
        // Anything a reader sends: out of the rail's range goes to its end,
        // and what is no number at all is ignored.
        bool isNumber = false;
        const double asked = value.toDouble(&isNumber);
        if (!isNumber || std::isnan(asked))
            return;
        // Clamping comes before rounding, so a huge value cannot overflow the int: -5 becomes 0
        // and 1e9 the rail's length, while a fraction inside the range goes to the nearest whole
        // step.
        const double shown = std::clamp(asked, 0.0, double(lab::kRailLength));
        probe()->placeAt(lab::modelPlace(int(std::lround(shown))));
    }
    QVariant maximumValue() const override { return lab::kRailLength; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

// The announcer has no place on the screen and no children; its parent is
// the window, so a reader knows where the message comes from.
class Announcement : public QAccessibleObject
{
public:
    explicit Announcement(LiveAnnouncer *announcer)
        : QAccessibleObject(announcer)
    {
    }

    LiveAnnouncer *announcer() const { return static_cast<LiveAnnouncer *>(object()); }

    // Asked through Qt, so the window's interface comes from the same factory; an announcer
    // without a parent has none here either.
    QAccessibleInterface *parent() const override
    {
        QObject *window = announcer()->parent();
        return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? announcer()->message() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

// The program as a whole, named by the lab's title.
class LabApplication : public QAccessibleApplication
{
public:
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? labTitle() : QAccessibleApplication::text(t);
    }
};

// Qt tries the object's own class name first and then its base classes', so a subclass without a
// branch here still reaches its base's branch. The casts rely on the name matched just before
// them.
QAccessibleInterface *accessibleControl(const QString &className, QObject *object)
{
    // Compared by pointer, since the application object may be of any application class.
    if (object == QCoreApplication::instance())
        return new LabApplication;
    if (className == QLatin1String("TForm1"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String("MicrophoneProbe"))
        return new MicrophoneSlider(static_cast<MicrophoneProbe *>(object));
    if (className == QLatin1String("PictureBox") || className == QLatin1String("RectangleShape")
        || className == QLatin1String("SunkenBevel") || className == QLatin1String("BenchRays"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    if (className == QLatin1String("GroupBox"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    if (className == QLatin1String("QLabel"))
        return new LabelText(static_cast<QLabel *>(object));
    if (className == QLatin1String("QLineEdit"))
        return new AnswerField(static_cast<QLineEdit *>(object));
    if (className == QLatin1String("QPushButton"))
        return new PushButton(static_cast<QPushButton *>(object));
    // The meta-object's class name includes the namespace, so the bare name would not match.
    if (className == QLatin1String("accessibility::LiveAnnouncer"))
        return new Announcement(static_cast<LiveAnnouncer *>(object));
    // Null is no failure: Qt goes on to the next base class and its own interfaces.
    return nullptr;
}

} // namespace

// Qt keeps the interface it first made for an object, so this has to run before the controls are
// built. The static's initialiser runs once, so later calls do not register the factory again.
void installAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    Q_UNUSED(installed);
}

void setReadOutName(QLabel *label, const QString &format)
{
    label->setProperty(kReadOutProperty, format);
}

LiveAnnouncer::LiveAnnouncer(QObject *parent)
    : QObject(parent)
{
    setObjectName("LiveAnnouncer");
}

void LiveAnnouncer::announce(const QString &message)
{
    // Stored before the events go out, because a reader answering them asks Announcement for the
    // name and must get the new message.
    m_message = message;
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(message);
}

} // namespace accessibility
