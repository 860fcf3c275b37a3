// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stand-ins for the display mode and the calculator, so the window's tests
// see what it asks of them without touching the real display.

#include "calculator.h"
#include "displayMode.h"

#include <functional>
#include <memory>
#include <vector>

struct FakeDisplayState {
    platform::ScreenSize size{1280, 1024};
    std::vector<platform::ScreenSize> requested;
    // Called with each request before it is granted.
    std::function<void(platform::ScreenSize)> onRequest = {};
};

class FakeDisplayMode final : public platform::DisplayMode
{
public:
    explicit FakeDisplayMode(std::shared_ptr<FakeDisplayState> state) : state_(std::move(state)) {}

    std::optional<platform::ScreenSize> currentSize() override { return state_->size; }
    bool setSize(platform::ScreenSize size) override
    {
        if (state_->onRequest)
            state_->onRequest(size);
        state_->requested.push_back(size);
        state_->size = size;
        return true;
    }

private:
    std::shared_ptr<FakeDisplayState> state_;
};

class FakeCalculator final : public platform::Calculator
{
public:
    // Counts the starts and answers each with what *answer holds.
    FakeCalculator(std::shared_ptr<int> starts, std::shared_ptr<platform::CalculatorStart> answer)
        : starts_(std::move(starts)), answer_(std::move(answer))
    {
    }
    platform::CalculatorStart start() override
    {
        ++*starts_;
        return *answer_;
    }

private:
    std::shared_ptr<int> starts_;
    std::shared_ptr<platform::CalculatorStart> answer_;
};
