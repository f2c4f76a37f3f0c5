// A full-screen window's template laid out on a 16:9, a 4:3 and a 19.5:9 screen: each named part keeps, on the
// other two shapes, the distance to the window's edge that it has on 16:9 (or, for a part that grows with the window,
// its shortfall from the window's height; or its own height), and stays inside the window.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "IconFixture.h"

class WindowShapesTest : public IconTest {
 protected:
  enum class Edge { Top, Bottom, Grow, Height };
  struct Part {
    const char* name;
    Edge edge;
  };
  struct ShapedScreen {
    const char* path;    // the template
    const char* window;  // the window inside it
    std::vector<Part> parts;
  };
  static constexpr std::pair<int, int> kShapes[] = {{1280, 720}, {1024, 768}, {1560, 720}};

  void ExpectPartsFollowTheWindow(const ShapedScreen& s) {
    std::vector<float> first;
    for (auto [w, h] : kShapes) {
      SCOPED_TRACE(std::string(s.path) + " at " + std::to_string(w) + "x" + std::to_string(h));
      root->SetScreenSize(w, h);
      Node& screen = Make(s.path);
      Node* window = screen.FindDeep(s.window);
      ASSERT_TRUE(window);
      for (const Part& p : s.parts) {
        Node* n = PartOf(*window, p.name);
        ASSERT_TRUE(n) << p.name;
        for (Node* up = n; up && up != window; up = up->parent()) up->SetActive(true);
      }
      Frames(2);
      for (size_t i = 0; i < s.parts.size(); ++i) {
        Node& part = *PartOf(*window, s.parts[i].name);
        EXPECT_TRUE(Covers(*window, part)) << s.parts[i].name;
        const float gap = Gap(*window, part, s.parts[i].edge);
        if (first.size() < s.parts.size())
          first.push_back(gap);
        else
          EXPECT_NEAR(gap, first[i], 0.5f) << s.parts[i].name;
      }
      screen.SetActive(false);
      DestroyImmediate(&screen);
    }
  }

 private:
  static Node* PartOf(Node& window, const char* name) { return window.name == name ? &window : window.FindDeep(name); }
  float Gap(Node& window, Node& part, Edge edge) {
    const Rect w = Bounds(window), p = Bounds(part);
    switch (edge) {
      case Edge::Top:
        return w.yMax() - p.yMax();
      case Edge::Bottom:
        return p.y - w.y;
      case Edge::Grow:
        return w.h - p.h;
      case Edge::Height:
        return p.h;
    }
    return 0;
  }
};
