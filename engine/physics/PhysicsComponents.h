#pragma once

namespace engine {

// Registers Rigidbody2D, BoxCollider2D, CircleCollider2D and PolygonCollider2D with their scene
// fields, and lets the object locator aim scripted taps at collider bounds. Safe to call again.
//   Rigidbody2D: "bodyType" ("dynamic" | "kinematic" | "static", or 0 | 1 | 2), "isKinematic",
//     "velocity" [x, y], "angularVelocity" (degrees per second), "gravityScale", "mass", "simulated"
//   every collider: "isTrigger", "offset" [x, y] (and the usual "enabled")
//   BoxCollider2D: "size" [w, h]; CircleCollider2D: "radius"; PolygonCollider2D: "points" [[x, y], ...]
void RegisterPhysicsComponents();

}  // namespace engine
