#include "engine/render/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/base/Log.h"
#include "engine/render/gl/Texture.h"

namespace {

FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l)) throw std::runtime_error("FreeType does not start");
    return l;
  }();
  return lib;
}

// Shelf packing into one texture of coverage, one byte a texel, drawn white with the coverage as alpha, so text
// and pictures share a shader. It starts a few shelves tall and doubles its height as shelves fill, up to a
// square: GL holds every row of it, and a session uses about a third of the square. Growing keeps every glyph
// where it was; only their v coordinates shrink.
struct GlyphAtlas {
  static constexpr int kSize = 2048;  // the width, and the most rows
  static constexpr int kFirstHeight = 512;
  static constexpr int kPad = 1;
  Ptr<Texture> texture = Texture::Coverage(kSize, kFirstHeight, "glyphs");
  int height = kFirstHeight;
  int x = kPad, y = kPad, shelf = 0;
  int generation = 1;  // moves on at every clearing and growing: layouts made before are stale
  int clears = 1;      // moves on at every clearing: glyphs placed before are gone

  // Top-left of a free w x h area; false when the atlas is full.
  bool Place(int w, int h, int& outX, int& outY) {
    if (x + w + kPad > kSize) x = kPad, y += shelf + kPad, shelf = 0;
    if (y + h + kPad > height && !Grow(y + h + kPad)) return false;
    outX = x, outY = y;
    x += w + kPad;
    shelf = std::max(shelf, h);
    return true;
  }
  // More rows, at least `rows`, with the glyphs placed so far kept; false when the atlas is at its full height.
  bool Grow(int rows) {
    if (rows > kSize) return false;
    int taller = height;
    while (taller < rows) taller *= 2;
    taller = std::min(taller, kSize);
    PixelBytes grown(size_t(kSize) * size_t(taller));
    const PixelBytes& old = texture->coverage();
    std::memcpy(grown.data(), old.data(), old.size());
    height = taller;
    texture->ResetCoverage(kSize, taller, std::move(grown));
    ++generation;
    return true;
  }
  // Every glyph gone; `rows` the height it starts again at (its own height when it ran full).
  void Clear(int rows) {
    height = rows;
    texture->ResetCoverage(kSize, height, PixelBytes(size_t(kSize) * size_t(height)));
    x = y = kPad, shelf = 0;
    ++generation;
    ++clears;
  }
  uint8_t& At(int ax, int ay) { return texture->coverage()[size_t(ay) * kSize + size_t(ax)]; }
};

GlyphAtlas& TheAtlas() {
  static GlyphAtlas atlas;
  return atlas;
}

uint64_t Key(char32_t cp, int size, int outline) {
  return (uint64_t(cp) << 32) | (uint64_t(size & 0xFFFF) << 16) | uint64_t(outline & 0xFFFF);
}

// A glyph's coverage, one byte a pixel, placed by its left and top bearings.
struct Coverage {
  int width = 0, height = 0, left = 0, top = 0;
  std::vector<uint8_t> alpha;
};

// A round pen of `radius` pixels, as the marks it leaves around the pixel it is set on: for each coverage byte of
// that pixel, 2 * radius + 1 rows of `span` bytes (the offsets -radius .. radius across, then zeros). A pixel of
// coverage c reaches `radius` pixels beyond its edge, c pixels in, fading over one pixel: an offset at distance d
// gets clamp(radius + c - d, 0, 1); nothing at radius + 1 or beyond gets any.
struct RoundPen {
  int radius = 0, rows = 0, span = 0;
  std::vector<uint8_t> marks;  // 256 blocks of rows * span
  const uint8_t* Of(int byte) const { return &marks[size_t(byte) * size_t(rows) * size_t(span)]; }
};

const RoundPen& Pen(int radius) {
  static std::vector<std::unique_ptr<RoundPen>> pens;
  if (static_cast<size_t>(radius) >= pens.size()) pens.resize(radius + 1);
  std::unique_ptr<RoundPen>& pen = pens[radius];
  if (pen) return *pen;
  pen = std::make_unique<RoundPen>();
  pen->radius = radius;
  pen->rows = 2 * radius + 1;
  pen->span = (pen->rows + 15) / 16 * 16;  // whole blocks of 16, which the stamping loop does at once
  pen->marks.assign(256 * size_t(pen->rows) * size_t(pen->span), 0);
  for (int byte = 1; byte < 256; ++byte) {
    const float c = static_cast<float>(byte) / 255.f;
    uint8_t* block = &pen->marks[size_t(byte) * size_t(pen->rows) * size_t(pen->span)];
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx) {
        const float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
        if (d >= static_cast<float>(radius + 1)) continue;
        const float v = std::clamp(static_cast<float>(radius) + c - d, 0.f, 1.f);
        if (v > 0) block[size_t(dy + radius) * size_t(pen->span) + size_t(dx + radius)] = uint8_t(v * 255.f + 0.5f);
      }
  }
  return *pen;
}

// The outline of a glyph: its coverage grown by `radius` pixels with round corners, as a round pen drawn along the
// glyph's edge would cover it. A pixel's coverage tells how far inside it the edge lies, so each covered pixel
// reaches `radius` pixels beyond that edge, fading over one pixel. Growing the rasterised glyph costs a small part
// of stroking its curves, which made the first showing of a screen full of outlined text slow.
// A pixel whose four neighbours are each covered at least as much as it is adds nothing beyond its own place: every
// other place it reaches, the neighbour on the way there reaches nearer and at least as strongly (and that
// neighbour's own place is marked fully, since the pen's centre always is). Only its own place is marked, so the
// inside of a stroke costs one write a pixel and the outline comes out the same. The others stamp the pen's rows,
// each a run of bytes taken at once, into rows that have room past their end for a whole run.
Coverage Grow(const Coverage& glyph, int radius) {
  const int pad = radius + 1;
  Coverage out;
  out.width = glyph.width + 2 * pad;
  out.height = glyph.height + 2 * pad;
  out.left = glyph.left - pad;
  out.top = glyph.top + pad;
  const RoundPen& pen = Pen(radius);
  const size_t stride = size_t(out.width) + size_t(pen.span);
  std::vector<uint8_t> grown(stride * size_t(out.height), 0);
  const int w = glyph.width, h = glyph.height, rows = pen.rows, span = pen.span;
  auto at = [&](int x, int y) -> int {
    return x < 0 || y < 0 || x >= w || y >= h ? 0 : glyph.alpha[size_t(y) * w + x];
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int c = glyph.alpha[size_t(y) * w + x];
      if (c == 0) continue;
      if (at(x - 1, y) >= c && at(x + 1, y) >= c && at(x, y - 1) >= c && at(x, y + 1) >= c) {
        uint8_t& centre = grown[size_t(y + pad) * stride + size_t(x + pad)];
        centre = std::max(centre, pen.Of(c)[size_t(radius) * size_t(pen.span) + size_t(radius)]);
        continue;
      }
      const uint8_t* marks = pen.Of(c);
      uint8_t* o = &grown[size_t(y + pad - radius) * stride + size_t(x + pad - radius)];
      for (int row = 0; row < rows; ++row, o += stride, marks += span)
        for (int k = 0; k < span; k += 16) {
          uint8_t a[16], b[16];
          std::memcpy(a, o + k, 16);
          std::memcpy(b, marks + k, 16);
          for (int j = 0; j < 16; ++j) a[j] = std::max(a[j], b[j]);
          std::memcpy(o + k, a, 16);
        }
    }
  out.alpha.resize(size_t(out.width) * size_t(out.height));
  for (int y = 0; y < out.height; ++y)
    std::memcpy(&out.alpha[size_t(y) * size_t(out.width)], &grown[size_t(y) * stride], size_t(out.width));
  return out;
}

Coverage Plain(const FT_Bitmap& bm, int left, int top) {
  Coverage out;
  out.width = static_cast<int>(bm.width), out.height = static_cast<int>(bm.rows);
  out.left = left, out.top = top;
  out.alpha.resize(size_t(out.width) * out.height);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.alpha[size_t(y) * out.width + x] = bm.buffer[y * bm.pitch + x];
  return out;
}

}  // namespace

struct Font::Face {
  FT_Face face = nullptr;
  int currentSize = 0;
  ~Face() {
    if (face) FT_Done_Face(face);
  }
  void Size(int px) {
    if (px != currentSize) FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px)), currentSize = px;
  }
};

Font::~Font() = default;

Ptr<Font> Font::Load(const std::string& path) {
  auto face = std::make_unique<Face>();
  if (FT_New_Face(Library(), path.c_str(), 0, &face->face)) {
    EngineLog::Warn("cannot read font " + path);
    return nullptr;
  }
  Ptr<Font> font(std::shared_ptr<Font>(new Font()));
  font->face_ = std::move(face);
  font->path_ = path;
  return font;
}

const Ptr<Font>& Font::Default() {
  static Ptr<Font> font = [] {
    const char* env = std::getenv("MB_FONT");
    std::string path = env && *env ? env : "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";
    Ptr<Font> f = Load(path);
    if (!f) throw std::runtime_error("the UI font is missing: " + path + " (package fonts-lxgw-wenkai)");
    return f;
  }();
  return font;
}

Texture* Font::Atlas() { return TheAtlas().texture.get(); }
int Font::AtlasGeneration() { return TheAtlas().generation; }
void Font::ResetAtlas() { TheAtlas().Clear(GlyphAtlas::kFirstHeight); }

bool Font::Has(char32_t cp) const { return FT_Get_Char_Index(face_->face, cp) != 0; }

// Kept by size: texts of a screen take turns at a few sizes, and setting the face's size for each costs more than
// the lookup.
FontMetrics Font::Metrics(int pixelSize) {
  auto [it, added] = metrics_.try_emplace(pixelSize);
  if (!added) return it->second;
  face_->Size(pixelSize);
  const FT_Size_Metrics& m = face_->face->size->metrics;
  it->second = {m.ascender / 64.f, m.descender / 64.f, m.height / 64.f};
  return it->second;
}

namespace {

// Copies a glyph's coverage into the atlas and notes where; false when the atlas has no room left.
bool PutInAtlas(GlyphAtlas& atlas, const Coverage& cover, Glyph& g) {
  g.width = cover.width, g.height = cover.height;
  g.left = cover.left, g.top = cover.top;
  if (g.width <= 0 || g.height <= 0) return true;
  int ax = 0, ay = 0;
  if (!atlas.Place(g.width, g.height, ax, ay)) return false;
  for (int yy = 0; yy < g.height; ++yy)
    std::memcpy(&atlas.At(ax, ay + yy), &cover.alpha[size_t(yy) * g.width], size_t(g.width));
  atlas.texture->MarkDirty(ax, ay, g.width, g.height);
  const float su = 1.f / GlyphAtlas::kSize, sv = 1.f / static_cast<float>(atlas.height);
  g.u0 = ax * su, g.v0 = ay * sv, g.u1 = (ax + g.width) * su, g.v1 = (ay + g.height) * sv;
  return true;
}

}  // namespace

// Brings this font's glyphs up to the atlas: none left after a clearing, and v coordinates for its present height
// after a growing (the heights are powers of two, so the scaling is exact).
void Font::FollowAtlas() {
  const GlyphAtlas& atlas = TheAtlas();
  if (clears_ != atlas.clears) {
    glyphs_.clear();
    clears_ = atlas.clears;
    atlasHeight_ = atlas.height;
    return;
  }
  if (atlasHeight_ == atlas.height) return;
  const float k = static_cast<float>(atlasHeight_) / static_cast<float>(atlas.height);
  for (auto& [key, g] : glyphs_) g.v0 *= k, g.v1 *= k;
  atlasHeight_ = atlas.height;
}

const Glyph& Font::Get(char32_t cp, int pixelSize, int outline) {
  FollowAtlas();
  uint64_t key = Key(cp, pixelSize, outline);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  return outline > 0 ? MakeOutlined(cp, pixelSize, outline) : MakePlain(cp, pixelSize);
}

namespace {

// A plain glyph as FreeType makes it, before it has a place in the atlas.
struct Raster {
  bool found = false;  // the face has the code point
  bool drawn = false;  // a bitmap was made (false when FreeType could not load or render it)
  float advance = 0;
  Coverage cover;
};

Raster Rasterise(Font::Face& f, char32_t cp, int pixelSize) {
  Raster r;
  f.Size(pixelSize);
  FT_UInt index = FT_Get_Char_Index(f.face, cp);
  r.found = index != 0;
  FT_Glyph ftGlyph = nullptr;
  if (FT_Load_Glyph(f.face, index, FT_LOAD_DEFAULT) == 0 && FT_Get_Glyph(f.face->glyph, &ftGlyph) == 0) {
    r.advance = f.face->glyph->advance.x / 64.f;
    if (FT_Glyph_To_Bitmap(&ftGlyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
      auto* bg = reinterpret_cast<FT_BitmapGlyph>(ftGlyph);
      r.cover = Plain(bg->bitmap, bg->left, bg->top);
      r.drawn = true;
    }
  }
  if (ftGlyph) FT_Done_Glyph(ftGlyph);
  return r;
}

}  // namespace

// A plain glyph asked for ahead of its use. Whoever moves `state` from waiting to making makes it: a helper with its
// own face, or the main thread with the font's when it needs the glyph before any helper began.
struct Font::Job {
  enum State { kWaiting, kMaking, kMade };
  std::string path;
  char32_t cp = 0;
  int pixelSize = 0;
  std::atomic<int> state{kWaiting};
  bool ok = false;  // false when the helper could not open the face: the main thread makes the glyph itself
  Raster made;      // read only once `state` says made: the helper writes it before
};

namespace {

// Helper threads that rasterise prefetched glyphs, each with its own FreeType library and faces (FreeType objects
// are not shared between threads). They take the newest job first: the main thread lays text out from the oldest,
// so the two meet in the middle instead of waiting on each other.
class GlyphMakers {
 public:
  static GlyphMakers& Get() {
    static GlyphMakers pool;
    return pool;
  }
  // From the main thread, which never waits here for a helper that holds the queue (a helper runs at a lower
  // priority and may be held off the processor): jobs wait in a backlog of the main thread's own until the queue
  // is free.
  void Add(std::shared_ptr<Font::Job> job) {
    backlog_.push_back(std::move(job));
    {
      std::unique_lock<std::mutex> l(lock_, std::try_to_lock);
      if (!l) return;
      if (threads_.empty()) {
        const unsigned cores = std::thread::hardware_concurrency();
        const int n = cores >= 4 ? 2 : 1;
        for (int i = 0; i < n; ++i) threads_.emplace_back([this] { Run(); });
      }
      for (auto& waiting : backlog_) queue_.push_back(std::move(waiting));
      backlog_.clear();
    }
    wake_.notify_one();
  }
  ~GlyphMakers() {
    {
      std::lock_guard<std::mutex> l(lock_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

 private:
  void Run() {
#ifdef __linux__
    // Below the main thread: on a busy machine a helper takes only time that the frame would not have had.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), getpriority(PRIO_PROCESS, 0) + 10);
#endif
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib)) lib = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Font::Face>> faces;
    for (;;) {
      std::shared_ptr<Font::Job> job;
      {
        std::unique_lock<std::mutex> l(lock_);
        wake_.wait(l, [&] { return stop_ || !queue_.empty(); });
        if (stop_) break;
        job = std::move(queue_.back());
        queue_.pop_back();
      }
      int waiting = Font::Job::kWaiting;
      if (!job->state.compare_exchange_strong(waiting, Font::Job::kMaking)) continue;  // the main thread took it
      std::unique_ptr<Font::Face>& face = faces[job->path];
      if (!face && lib) {
        face = std::make_unique<Font::Face>();
        if (FT_New_Face(lib, job->path.c_str(), 0, &face->face)) face->face = nullptr;
      }
      job->ok = face && face->face;
      if (job->ok) job->made = Rasterise(*face, job->cp, job->pixelSize);
      job->state.store(Font::Job::kMade, std::memory_order_release);
    }
    faces.clear();
    if (lib) FT_Done_FreeType(lib);
  }

  std::mutex lock_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Font::Job>> queue_;
  std::vector<std::shared_ptr<Font::Job>> backlog_;  // the main thread's alone
  std::vector<std::thread> threads_;
  bool stop_ = false;
};

// The job's glyph: as a helper made it, or made here with the main face if no helper began it. False while a helper
// is still making it: the caller makes it itself rather than wait for a thread that a busy machine may not run
// soon (the two come out the same).
bool Finish(Font::Job& job, Font::Face& face) {
  int state = Font::Job::kWaiting;
  if (job.state.compare_exchange_strong(state, Font::Job::kMaking, std::memory_order_acquire)) {
    job.made = Rasterise(face, job.cp, job.pixelSize);
    job.ok = true;
    job.state.store(Font::Job::kMade, std::memory_order_release);
    return true;
  }
  return state == Font::Job::kMade && job.ok;
}

}  // namespace

void Font::Prefetch(char32_t cp, int pixelSize) {
  if (cp == U'\n') return;
  FollowAtlas();
  const uint64_t key = Key(cp, pixelSize, 0);
  if (glyphs_.count(key) || pending_.count(key)) return;
  // Glyphs asked for and never taken (a shrinking label's full size) are let go rather than kept for ever.
  if (pending_.size() >= kMostPending) pending_.clear();
  auto job = std::make_shared<Job>();
  job->path = path_, job->cp = cp, job->pixelSize = pixelSize;
  pending_.emplace(key, job);
  GlyphMakers::Get().Add(std::move(job));
}

float Font::Advance(char32_t cp, int pixelSize) {
  const uint64_t key = Key(cp, pixelSize, 0);
  if (auto drawn = glyphs_.find(key); drawn != glyphs_.end()) return drawn->second.advance;
  if (auto ahead = pending_.find(key); ahead != pending_.end() && Finish(*ahead->second, *face_))
    return ahead->second->made.advance;  // left for the Get that draws it
  auto [it, added] = advances_.try_emplace(key, 0.f);
  if (!added) return it->second;
  Face& f = *face_;
  f.Size(pixelSize);
  if (FT_Load_Glyph(f.face, FT_Get_Char_Index(f.face, cp), FT_LOAD_DEFAULT) == 0)
    it->second = f.face->glyph->advance.x / 64.f;
  return it->second;
}

const Glyph& Font::MakePlain(char32_t cp, int pixelSize) {
  GlyphAtlas& atlas = TheAtlas();
  const uint64_t key = Key(cp, pixelSize, 0);
  Raster r;
  if (auto it = pending_.find(key); it != pending_.end()) {
    std::shared_ptr<Job> job = std::move(it->second);
    pending_.erase(it);
    r = Finish(*job, *face_) ? std::move(job->made) : Rasterise(*face_, cp, pixelSize);
  } else {
    r = Rasterise(*face_, cp, pixelSize);
  }
  Glyph g;
  g.found = r.found;
  g.advance = r.advance;
  if (r.drawn && !PutInAtlas(atlas, r.cover, g)) {
    atlas.Clear(atlas.height);  // every cached glyph of every font is now stale
    EngineLog::Info("glyph atlas full: cleared");
    FollowAtlas();
    if (!PutInAtlas(atlas, r.cover, g)) g.width = g.height = 0;  // larger than the whole atlas
  }
  FollowAtlas();  // placing it may have grown the atlas under the glyphs made before
  return glyphs_.emplace(key, g).first->second;
}

// The outline is grown from the plain glyph's coverage as the atlas holds it, so outlined text, which draws both,
// rasterises each glyph once. A font of fixed bitmaps has no outline to grow: its glyph stands for its outline.
const Glyph& Font::MakeOutlined(char32_t cp, int pixelSize, int outline) {
  GlyphAtlas& atlas = TheAtlas();
  const int clears = atlas.clears;
  const Glyph plain = Get(cp, pixelSize, 0);
  Glyph g = plain;
  if (FT_IS_SCALABLE(face_->face) && plain.width > 0 && plain.height > 0) {
    Coverage cover;
    cover.width = plain.width, cover.height = plain.height, cover.left = plain.left, cover.top = plain.top;
    cover.alpha.resize(size_t(cover.width) * cover.height);
    const int x0 = static_cast<int>(plain.u0 * GlyphAtlas::kSize + 0.5f);
    const int y0 = static_cast<int>(plain.v0 * static_cast<float>(atlas.height) + 0.5f);
    for (int y = 0; y < cover.height; ++y)
      std::memcpy(&cover.alpha[size_t(y) * cover.width], &atlas.At(x0, y0 + y), size_t(cover.width));
    if (!PutInAtlas(atlas, Grow(cover, outline), g)) {
      // A full atlas once more after it was cleared for the plain glyph: the outline goes without.
      if (clears != atlas.clears) return glyphs_.emplace(Key(cp, pixelSize, outline), plain).first->second;
      atlas.Clear(atlas.height);  // every cached glyph of every font is now stale
      EngineLog::Info("glyph atlas full: cleared");
      return Get(cp, pixelSize, outline);
    }
    FollowAtlas();
  }
  return glyphs_.emplace(Key(cp, pixelSize, outline), g).first->second;
}
