/*
 * Builds small UI trees by layering: a button is an image with a click counter, and an image is a
 * rect that can be seen and hit. The harness is a member, so it is alive before a test body calls
 * a helper and outlasts that body. Callers get plain pointers and free none of them.
 */
#pragma once
// A screen-sized canvas and helpers to put rectangles, images and buttons on it.

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/GameHarness.h"

class UiTest : public ::testing::Test {
 protected:
    explicit UiTest(lp::Vector2 screen = {1080, 1920})
        : game(lp::GameHarness::Options{screen, 0.02, false}) {}

    lp::GameObject* AddCanvas(const std::string& name, int sortingOrder = 0) {
        lp::GameObject* object = lp::GameObject::Create(name);
        object->AddComponent<lp::RectTransform>();
        object->AddComponent<lp::Canvas>()->SetSortingOrder(sortingOrder);
        return object;
    }
    // A rect of `size` centred on `centre` (pixels of the reference layout from the lower left).
    lp::GameObject* AddRect(const std::string& name, lp::GameObject* parent, lp::Vector2 centre,
                            lp::Vector2 size) {
        lp::GameObject* object = lp::GameObject::Create(name, parent);
        // The centre counts from the parent's lower left, so it equals a screen position just
        // while the parent itself starts at the screen's corner.
        object->AddComponent<lp::RectTransform>()->Place({0, 0}, size, centre);
        return object;
    }
    lp::GameObject* AddImage(const std::string& name, lp::GameObject* parent, lp::Vector2 centre,
                             lp::Vector2 size) {
        lp::GameObject* object = AddRect(name, parent, centre, size);
        object->AddComponent<lp::Image>();
        return object;
    }
    lp::GameObject* AddButton(const std::string& name, lp::GameObject* parent, lp::Vector2 centre,
                              int& clicks, lp::Vector2 size = {200, 100}) {
        lp::GameObject* object = AddImage(name, parent, centre, size);
        // The counter is held by reference and must outlive the button's last click.
        object->AddComponent<lp::Button>()->onClick.AddListener([&clicks] { ++clicks; });
        return object;
    }

    lp::GameHarness game;
};
