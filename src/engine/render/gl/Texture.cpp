#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_thread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/gl/GlContext.h"

namespace {

// Background decodes still running. Each runs on a thread of its own that owns its task, so a picture let go or
// replaced meanwhile drops its future at once and the pixels go as soon as the decode ends (a future of std::async
// would wait for its task: a screen that closed while its backdrop decoded held up the next frame for the rest).
std::atomic<int> g_decoding{0};

// At exit, decodes still running are waited for, briefly, before the picture library's statics go.
struct DecodesAtExit {
  ~DecodesAtExit() {
    for (int i = 0; i < 400 && g_decoding.load() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
};

uint64_t g_lastContentVersion = 0;

// The pictures that may leave GL while nothing draws them. The game thread alone makes, changes and drops them.
std::vector<Texture*>& Leaving() {
  static auto* list = new std::vector<Texture*>();  // left at exit: textures outlive the statics
  return *list;
}

}  // namespace

Texture::Texture(Image image, std::string name) : name_(std::move(name)) { Reset(std::move(image)); }

Texture::~Texture() {
  ReleaseGl();
  if (leavesWhenUnused_) std::erase(Leaving(), this);
}

int Texture::DecodesRunning() { return g_decoding.load(); }

bool Texture::Decoding() const {
  return pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

Ptr<Texture> Texture::Wrap(unsigned glName, int width, int height, std::string name) {
  auto t = MakePtr<Texture>();
  t->gl_ = glName;
  t->glGeneration_ = GlContext::Generation();
  t->width_ = width;
  t->height_ = height;
  t->external_ = true;
  t->name_ = std::move(name);
  return t;
}

namespace {

Image ReadPicture(const std::string& path, std::string* error = nullptr) {
  std::string why;
  Image image = Image::Load(path, &why);
  if (!image.Empty()) return image;
  why = "cannot read picture " + path + ": " + why;
  if (error)
    *error = why;  // a thread of its own reports nothing itself: the game's log is the game thread's
  else
    EngineLog::Warn(why);
  return image;
}

// A PNG file's size from its header chunk, without decoding it; false for any other file.
bool PngSize(const std::string& path, int& width, int& height) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
  auto be = [&](int at) {
    return (uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) | (uint32_t(head[at + 2]) << 8) | head[at + 3];
  };
  const uint32_t w = be(16), h = be(20);
  if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return false;
  width = static_cast<int>(w), height = static_cast<int>(h);
  return true;
}

}  // namespace

Ptr<Texture> Texture::Load(const std::string& path) {
  Image image = ReadPicture(path);
  if (image.Empty()) return nullptr;
  auto t = MakePtr<Texture>(std::move(image), path);
  t->SetSource([path] { return ReadPicture(path); });
  t->file_ = path;
  return t;
}

Ptr<Texture> Texture::FromSource(int width, int height, std::string name, std::function<Image()> source) {
  auto t = MakePtr<Texture>();
  t->name_ = std::move(name);
  t->width_ = width, t->height_ = height;
  t->source_ = std::move(source);
  t->MarkDirty();
  return t;
}

Ptr<Texture> Texture::LoadInBackground(const std::string& path) {
  int width = 0, height = 0;
  if (!PngSize(path, width, height)) return Load(path);
  auto t = MakePtr<Texture>();
  t->name_ = path;
  t->width_ = width, t->height_ = height;
  t->SetSource([path] { return ReadPicture(path); });
  t->file_ = path;
  t->FetchInBackground([path] {
    std::string error;
    Image image = ReadPicture(path, &error);
    return std::pair<Image, std::string>(std::move(image), std::move(error));
  });
  t->MarkDirty();
  return t;
}

Ptr<Texture> Texture::LoadWhenNeeded(const std::string& path) {
  int width = 0, height = 0;
  if (!PngSize(path, width, height)) return Load(path);
  Ptr<Texture> t = FromSource(width, height, path, [path] { return ReadPicture(path); });
  t->file_ = path;
  return t;
}

void Texture::FetchInBackground(std::function<std::pair<Image, std::string>()> source) {
  // The picture library keeps a count of its users; the first one is set up here, before any thread decodes.
  IMG_Init(IMG_INIT_PNG);
  static DecodesAtExit waitAtExit;
  std::packaged_task<std::pair<Image, std::string>()> decode([source = std::move(source)] {
    auto got = source();
    // The picture library keeps its error text in storage of the thread's own, which only its own threads free
    // when they end.
    SDL_TLSCleanup();
    return got;
  });
  pending_ = decode.get_future();
  ++g_decoding;
  std::thread([decode = std::move(decode)]() mutable {
    decode();
    decode = {};  // the pixels of a picture let go meanwhile go now
    --g_decoding;
  }).detach();
}

bool Texture::InGl() const { return gl_ && (external_ || glGeneration_ == GlContext::Generation()); }

void Texture::Prefetch() {
  if (file_.empty() || InGl() || pending_.valid() || !image_.pixels.empty() || !source_) return;
  FetchInBackground([path = file_] {
    std::string error;
    Image image = ReadPicture(path, &error);
    return std::pair<Image, std::string>(std::move(image), std::move(error));
  });
}

void Texture::SetLeavesWhenUnused(bool leaves) {
  if (leaves == leavesWhenUnused_) return;
  leavesWhenUnused_ = leaves;
  unusedSince_ = -1;
  if (leaves)
    Leaving().push_back(this);
  else
    std::erase(Leaving(), this);
}

void Texture::LetGo(const Texture* t) {
  for (Texture* held : Leaving())
    if (held == t && held->holds_ > 0) --held->holds_;
}

int Texture::LeaveUnused(const std::function<bool(const Texture*)>& inUse, int frame, int afterFrames) {
  int left = 0;
  for (Texture* t : Leaving()) {
    if (t->holds_ > 0 || inUse(t)) {
      t->unusedSince_ = -1;
      continue;
    }
    if (t->unusedSince_ < 0 || t->unusedSince_ > frame) t->unusedSince_ = frame;
    if (frame - t->unusedSince_ < afterFrames || !t->source_) continue;
    const bool held = t->InGl() || t->pending_.valid() || !t->image_.pixels.empty();
    if (!held || (t->InGl() && !GlContext::Current())) continue;  // GL frees it only in its own context
    t->ReleaseGl();
    t->pending_ = {};  // a fetch still running ends on its own; its pixels go with it
    t->image_.pixels = PixelBytes();
    ++left;
  }
  return left;
}

Ptr<Texture> Texture::Coverage(int width, int height, std::string name) {
  auto t = MakePtr<Texture>();
  t->name_ = std::move(name);
  t->coverage_ = true;
  t->ResetCoverage(width, height, PixelBytes(size_t(width) * size_t(height)));
  return t;
}

void Texture::ResetCoverage(int width, int height, PixelBytes bytes) {
  if (width != width_ || height != height_) ReleaseGl();
  alpha_ = std::move(bytes);
  alpha_.resize(size_t(width) * size_t(height));
  width_ = width, height_ = height;
  MarkDirty();
}

const Ptr<Texture>& Texture::White() {
  static Ptr<Texture> white = MakePtr<Texture>(Image(4, 4, 0xFFFFFFFF), "white");
  return white;
}

void Texture::Settle() const {
  if (pending_.valid()) {
    auto [image, error] = pending_.get();
    if (!error.empty()) EngineLog::Warn(error);
    image_ = std::move(image);
  } else if (image_.pixels.empty() && source_ && width_ > 0 && height_ > 0) {
    image_ = source_();
  } else {
    return;
  }
  // The size was promised before the pixels came: a file that changed or failed in between gives a clear
  // picture of that size rather than bytes of another shape.
  if (image_.width != width_ || image_.height != height_ || image_.pixels.size() < size_t(width_) * height_ * 4) {
    EngineLog::Warn("picture " + name_ + " is not the " + std::to_string(width_) + "x" + std::to_string(height_) +
                    " it was; drawn clear");
    image_ = Image(width_, height_);
  }
}

void Texture::ReleasePixels() {
  if (!source_ || pending_.valid()) return;
  image_.pixels = PixelBytes();
}

Image& Texture::image() {
  Settle();
  // Whoever writes the pixels now owns them: they cannot be had again from where they came.
  source_ = nullptr;
  return image_;
}

const Image& Texture::image() const {
  Settle();
  return image_;
}

void Texture::Reset(Image image) {
  pending_ = {};
  source_ = nullptr;
  coverage_ = false;
  alpha_ = PixelBytes();
  image_ = std::move(image);
  if (image_.width != width_ || image_.height != height_) ReleaseGl();
  width_ = image_.width;
  height_ = image_.height;
  MarkDirty();
}

void Texture::MarkDirty(int x, int y, int w, int h) {
  if (dirtyX1_ <= dirtyX0_) {
    dirtyX0_ = x, dirtyY0_ = y, dirtyX1_ = x + w, dirtyY1_ = y + h;
  } else {
    dirtyX0_ = std::min(dirtyX0_, x), dirtyY0_ = std::min(dirtyY0_, y);
    dirtyX1_ = std::max(dirtyX1_, x + w), dirtyY1_ = std::max(dirtyY1_, y + h);
  }
}

void Texture::ReleaseGl() {
  if (gl_ && !external_ && glGeneration_ == GlContext::Generation() && GlContext::Current()) glDeleteTextures(1, &gl_);
  if (!external_) gl_ = 0;
}

unsigned Texture::Bind() {
  if (!GlContext::Current()) return 0;
  if (external_) return glGeneration_ == GlContext::Generation() ? gl_ : 0;
  if (gl_ && glGeneration_ != GlContext::Generation()) gl_ = 0;  // its context is gone
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (!gl_) {
    Settle();
    glGenTextures(1, &gl_);
    glGeneration_ = GlContext::Generation();
    glBindTexture(GL_TEXTURE_2D, gl_);
    GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (coverage_) {
      // White, with the byte as alpha, as a colour picture of the same coverage samples.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width_, height_, 0, GL_RED, GL_UNSIGNED_BYTE, alpha_.data());
      glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    } else {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, image_.pixels.data());
    }
    opaque_ = !coverage_ && image_.OpaqueRows(0, height_);
    opaqueBits_.clear();
    NoteOpacity(0, height_);
    contentVersion_ = ++g_lastContentVersion;
    dirtyX0_ = dirtyX1_ = 0;
    ReleasePixels();
    return gl_;
  }
  glBindTexture(GL_TEXTURE_2D, gl_);
  int x0 = std::max(0, dirtyX0_), y0 = std::max(0, dirtyY0_);
  int x1 = std::min(width_, dirtyX1_), y1 = std::min(height_, dirtyY1_);
  if (x1 > x0 && y1 > y0) {
    Settle();
    // Whole rows keep the upload to one call without GL_UNPACK_ROW_LENGTH juggling.
    if (coverage_) {
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y0, width_, y1 - y0, GL_RED, GL_UNSIGNED_BYTE,
                      alpha_.data() + size_t(y0) * size_t(width_));
      glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    } else {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y0, width_, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE, image_.At(0, y0));
    }
    const bool was = opaque_;
    opaque_ = opaque_ && !coverage_ && image_.OpaqueRows(y0, y1);
    NoteOpacity(was && !opaque_ ? 0 : y0, was && !opaque_ ? height_ : y1);
    contentVersion_ = ++g_lastContentVersion;
  }
  dirtyX0_ = dirtyX1_ = 0;
  return gl_;
}

namespace {
constexpr int kBitsPerWord = 64;
int WordsPerRow(int width) { return (width + kBitsPerWord - 1) / kBitsPerWord; }
}  // namespace

// Called with the pixels in memory, after `opaque_` is known: the bits of rows [y0, y1) follow the pixels.
void Texture::NoteOpacity(int y0, int y1) {
  const size_t bytes = size_t(width_) * size_t(height_) * (coverage_ ? 1 : 4);
  if (opaque_ || width_ <= 0 || height_ <= 0 || (coverage_ ? alpha_.size() : image_.pixels.size()) < bytes) {
    opaqueBits_.clear();
    return;
  }
  const int words = WordsPerRow(width_);
  const bool fresh = opaqueBits_.empty();
  if (fresh) opaqueBits_.assign(size_t(words) * size_t(height_), 0);
  bool any = !fresh;
  for (int y = std::max(0, y0); y < std::min(height_, y1); ++y) {
    const uint8_t* texels = coverage_ ? alpha_.data() + size_t(y) * size_t(width_) : image_.At(0, y);
    uint64_t* row = &opaqueBits_[size_t(y) * size_t(words)];
    for (int w = 0; w < words; ++w) {
      uint64_t bits = 0;
      const int end = std::min(kBitsPerWord, width_ - w * kBitsPerWord);
      for (int b = 0; b < end; ++b) bits |= uint64_t(OpaqueTexel(texels, w * kBitsPerWord + b)) << b;
      row[w] = bits;
      any = any || bits;
    }
  }
  // A picture with no opaque texel at all (most glyphs and soft shapes) keeps no bits.
  if (!any) opaqueBits_.clear();
}

bool Texture::OpaqueWithin(int x0, int y0, int x1, int y1) const {
  if (x0 < 0 || y0 < 0 || x1 > width_ || y1 > height_ || x1 <= x0 || y1 <= y0 || external_ || !gl_) return false;
  if (opaque_) return true;
  if (opaqueBits_.empty()) return false;
  const int words = WordsPerRow(width_);
  const int w0 = x0 / kBitsPerWord, w1 = (x1 - 1) / kBitsPerWord;
  const uint64_t first = ~uint64_t(0) << (x0 % kBitsPerWord);
  const int tail = x1 - w1 * kBitsPerWord;  // 1..64 bits of the last word
  const uint64_t last = tail == kBitsPerWord ? ~uint64_t(0) : (uint64_t(1) << tail) - 1;
  for (int y = y0; y < y1; ++y) {
    const uint64_t* row = &opaqueBits_[size_t(y) * size_t(words)];
    for (int w = w0; w <= w1; ++w) {
      uint64_t need = ~uint64_t(0);
      if (w == w0) need &= first;
      if (w == w1) need &= last;
      if ((row[w] & need) != need) return false;
    }
  }
  return true;
}

Texture::OpaqueRuns Texture::OpaqueRunsWithin(int x0, int y0, int x1, int y1) const {
  if (x0 < 0 || y0 < 0 || x1 > width_ || y1 > height_ || x1 <= x0 || y1 <= y0 || external_ || !gl_) return {};
  if (opaque_) return {x0, x1, y0, y1};
  if (opaqueBits_.empty()) return {};
  const int words = WordsPerRow(width_);
  const int w0 = x0 / kBitsPerWord, w1 = (x1 - 1) / kBitsPerWord;
  std::vector<uint64_t> columns(size_t(w1 - w0 + 1), ~uint64_t(0));
  OpaqueRuns runs;
  int rowRun = 0;
  for (int y = y0; y < y1; ++y) {
    const uint64_t* row = &opaqueBits_[size_t(y) * size_t(words)];
    bool whole = true;
    for (int w = w0; w <= w1; ++w) {
      columns[size_t(w - w0)] &= row[w];
      uint64_t need = ~uint64_t(0);
      if (w == w0) need &= ~uint64_t(0) << (x0 % kBitsPerWord);
      if (w == w1 && x1 - w1 * kBitsPerWord < kBitsPerWord) need &= (uint64_t(1) << (x1 - w1 * kBitsPerWord)) - 1;
      whole = whole && (row[w] & need) == need;
    }
    rowRun = whole ? rowRun + 1 : 0;
    if (rowRun > runs.row1 - runs.row0) runs.row0 = y + 1 - rowRun, runs.row1 = y + 1;
  }
  int columnRun = 0;
  for (int x = x0; x < x1; ++x) {
    const bool set = (columns[size_t(x / kBitsPerWord - w0)] >> (x % kBitsPerWord)) & 1;
    columnRun = set ? columnRun + 1 : 0;
    if (columnRun > runs.column1 - runs.column0) runs.column0 = x + 1 - columnRun, runs.column1 = x + 1;
  }
  return runs;
}
