// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form finds its own controls by their designed names; no other part of
// the window does.

#include <initializer_list>
#include <string_view>

class QPushButton;
class QWidget;

// The button of that object name among parent's children.
QPushButton *namedButton(const QWidget &parent, std::string_view name);

// Raises the named children of parent one after the other, so that they end
// up stacked in the given order, the last on top; a child not yet built is
// passed over.
void stackInOrder(QWidget *parent, std::initializer_list<const char *> bottomToTop);
