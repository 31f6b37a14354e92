/*
 * Checks that an ObjectPool hands out idle objects of the requested kind, oldest first, and asks
 * its factory for a new one when none is idle. The pool works with plain pointers; the objects are
 * owned by the factory or by the test itself.
 */
#include "game/frame/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Thing {
  int type;
};

class ThingFactory : public IObjectFactory<Thing> {
 public:
  Thing* Create(int type) override {
    made.push_back(std::make_unique<Thing>(Thing{type}));
    return made.back().get();
  }
  // Each Thing has its own allocation, so the pointers handed out stay valid when the vector
  // grows.
  std::vector<std::unique_ptr<Thing>> made;
};

TEST(ObjectPoolTest, GetOnAnEmptyKindMakesExactlyOne) {
  ThingFactory factory;
  ObjectPool<Thing> pool(&factory);
  Thing* t = pool.Get(3);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->type, 3);
  EXPECT_EQ(factory.made.size(), 1u);
  // The new object goes straight to the caller and does not count as idle.
  EXPECT_EQ(pool.Count(3), 0);
}

TEST(ObjectPoolTest, IdleObjectsComeBackFirstInFirstOut) {
  ThingFactory factory;
  ObjectPool<Thing> pool(&factory);
  Thing a{1}, b{1};
  pool.Return(1, &a);
  pool.Return(1, &b);
  EXPECT_EQ(pool.Get(1), &a);
  EXPECT_EQ(pool.Get(1), &b);
  EXPECT_TRUE(factory.made.empty());
}

TEST(ObjectPoolTest, CreateFillsAKindInAdvance) {
  ThingFactory factory;
  ObjectPool<Thing> pool(&factory);
  pool.Create(2, 0);
  EXPECT_EQ(pool.Count(2), 0);
  pool.Create(2, 3);
  // A negative count makes nothing, so the factory holds just the three objects of kind 2. Once
  // Get has taken made[0], the idle ones over all kinds are made[1] and made[2].
  pool.Create(5, -1);
  EXPECT_EQ(pool.Count(2), 3);
  EXPECT_EQ(pool.Get(2), factory.made[0].get());
  std::vector<Thing*> idle;
  pool.ForEachIdle([&](Thing* t) { idle.push_back(t); });
  EXPECT_EQ(idle, (std::vector<Thing*>{factory.made[1].get(), factory.made[2].get()}));
}

}  // namespace
