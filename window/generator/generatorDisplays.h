// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two small screens on the generator's picture, each drawn whole at
// every call: the waveform trace of the tone and the level meter's bars for
// the amplitude played. Dark with the generator off.

#include "generator/clockRandom.h"

#include <QImage>

#include <cstdint>

// A sine of fixed height about the centre line; ton / 4000 radians per pixel.
void drawTrace(QImage &screen, bool generatorOn, int32_t ton);

// One row of four bars per 500 units of amplitude, from the bottom up, warm
// yellow drifting to a random shade; the colours come from random.
QImage drawMeter(QSize size, bool generatorOn, int32_t amplitude, ClockRandom &random);
