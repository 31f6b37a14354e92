/*
 * Checks which renderers and colliders in a three-level chain of objects each ExtensionMethods
 * switch reaches, and that Shuffle keeps a list's elements. State turns the chain into six digits,
 * which a case compares after one call on the root. The cases share one scene, so each pass begins
 * by switching everything on.
 */
#include "game/frame/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// root -> child -> grandchild, each with a renderer and a collider.
class ExtensionMethodsTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = &Make("root", nullptr);
    child_ = &Make("child", root_);
    grandchild_ = &Make("grandchild", child_);
  }
  engine::GameObject& Make(const char* name, engine::GameObject* parent) {
    engine::GameObject& o = world_.CreateObject(name, parent);
    o.AddComponent<engine::SpriteRenderer>();
    o.AddComponent<engine::BoxCollider2D>();
    return o;
  }
  // "r c" marks per object, root first: 1 on, 0 off.
  std::string State() const {
    // A missing component counts as 0, the same as a disabled one.
    auto on = [](const engine::Component* c) { return c && c->enabled() ? '1' : '0'; };
    std::string s;
    for (const engine::GameObject* o : {root_, child_, grandchild_}) {
      s += on(o->GetComponent<engine::SpriteRenderer>());
      s += on(o->GetComponent<engine::BoxCollider2D>());
    }
    return s;
  }

  engine::World world_;
  engine::GameObject* root_ = nullptr;
  engine::GameObject* child_ = nullptr;
  engine::GameObject* grandchild_ = nullptr;
};

TEST_F(ExtensionMethodsTest, WhatEachSwitchReaches) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to this plain function pointer, so a table row can carry
    // its own call.
    void (*apply)(engine::Transform&);
    const char* state;
  };
  // The first flag is the wanted state, the second says whether to go on to deeper levels. The
  // digits come in pairs for root, child and grandchild: "110011" means that ToggleChild left the
  // root on, switched off both components of the child and did not go down to the grandchild.
  const Case cases[] = {
      {"Toggle", [](engine::Transform& t) { ExtensionMethods::Toggle(t, false, false); }, "001111"},
      {"Toggle recursively", [](engine::Transform& t) { ExtensionMethods::Toggle(t, false, true); }, "000000"},
      {"ToggleChild", [](engine::Transform& t) { ExtensionMethods::ToggleChild(t, false, false); }, "110011"},
      {"ToggleChild recursively", [](engine::Transform& t) { ExtensionMethods::ToggleChild(t, false, true); },
       "110000"},
      {"ToggleRenderer recursively", [](engine::Transform& t) { ExtensionMethods::ToggleRenderer(t, false, true); },
       "010101"},
      {"ToggleChildCollider", [](engine::Transform& t) { ExtensionMethods::ToggleChildCollider(t, false, false); },
       "111011"},
  };
  for (const Case& c : cases) {
    // Brings the chain back to "111111"; without it the zeros of one case would carry over into
    // the next. It relies on the recursive Toggle, which is itself one of the cases.
    ExtensionMethods::Toggle(root_->transform(), true, true);
    c.apply(root_->transform());
    EXPECT_EQ(State(), c.state) << c.name;
  }
}

TEST(ExtensionMethodsShuffleTest, KeepsTheElementsAndLeavesShortListsAlone) {
  std::vector<int> empty, one{7}, many{1, 2, 3, 4, 5, 6, 7, 8};
  ExtensionMethods::Shuffle(empty);
  ExtensionMethods::Shuffle(one);
  ExtensionMethods::Shuffle(many);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{7});
  // The resulting order is not checked. Sorting a copy shows that no element was lost or doubled,
  // whatever order the shuffle gave.
  std::vector<int> sorted = many;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
