#pragma once
// A freshly built lab window on the offscreen platform, the lab state at its
// start values, and a few helpers to look at what it shows.

#include "labState.h"
#include "mainUnit.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <memory>

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lab::resetLabState();
        form = std::make_unique<TForm1>();
        form->show();
    }

    void TearDown() override
    {
        form.reset();
        lab::resetLabState();
    }

    template <typename T = QWidget>
    T *control(const char *name) const
    {
        T *found = form->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // What the window shows, in window coordinates.
    QImage screenshot() const { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // A point of the bench in window coordinates.
    QPoint onWindow(const char *name, QPoint local) const { return control(name)->mapTo(form.get(), local); }

    std::unique_ptr<TForm1> form;
};
