// A handle on one operation of the remote asset system: a load, a multi-load, a scene load, a catalog check or
// update, a size query or a download. Copies share the operation and compare equal. A routine may co_await a
// handle (it exposes IsDone); completion callbacks run on the main loop. Releasing gives back the references the
// operation holds on its bundles; releasing again, or a copy, does nothing.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

// One loaded asset: its key, its type, the bytes of its file in the bundle, and the object that the type's
// loader made of them (a DecodedImage for "Texture2D", an AudioClip for "AudioClip", the text for "TextAsset").
// A picture's or a sound's bytes go once its object is made: nothing reads them again.
struct LoadedAsset {
  std::string key;
  std::string type;
  std::string bytes;
  std::shared_ptr<void> object;
  // What a caller made from the bytes on its first use (a model parsed for placing), shared by the next uses for
  // as long as any of them holds it.
  std::weak_ptr<void> made;

  template <class T>
  T* As() const {
    return static_cast<T*>(object.get());
  }
};

class AssetHandle;

struct AssetOp {
  std::string key;
  bool done = false;
  bool released = false;
  float percent = 0;
  std::string error;
  Ptr<LoadedAsset> result;
  std::vector<Ptr<LoadedAsset>> results;
  std::vector<std::string> texts;
  int64_t size = 0;
  std::vector<std::string> bundles;  // live bundles this operation holds a reference on
  std::weak_ptr<AssetOp> follows;    // the load under way whose asset this one takes, and whose progress it shows
  std::vector<std::function<void(const AssetHandle&)>> callbacks;
};

class AssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(std::shared_ptr<AssetOp> op) : op_(std::move(op)) {}

  // An empty handle counts as done.
  bool IsDone() const { return !op_ || op_->done; }
  // Holds an operation that has not been released.
  bool IsValid() const { return op_ && !op_->released; }
  // Done, not released, and without an error.
  bool Succeeded() const { return op_ && op_->done && !op_->released && op_->error.empty(); }
  // A load that takes the asset of another load under way shows that one's progress.
  float PercentComplete() const;
  std::string Error() const { return op_ ? op_->error : std::string(); }
  std::string Key() const { return op_ ? op_->key : std::string(); }

  // Load and LoadScene: the asset, or empty (missing key, failed bundle, released).
  Ptr<LoadedAsset> Result() const { return op_ && !op_->released ? op_->result : nullptr; }
  // LoadAll: the assets in catalog order; empty when nothing was found.
  std::vector<Ptr<LoadedAsset>> Results() const {
    return op_ && !op_->released ? op_->results : std::vector<Ptr<LoadedAsset>>{};
  }
  // CheckForCatalogUpdates: the ids of the catalogs that changed.
  std::vector<std::string> Texts() const { return op_ ? op_->texts : std::vector<std::string>{}; }
  // GetDownloadSize: bytes still to download.
  int64_t Size() const { return op_ ? op_->size : 0; }

  // Runs once the operation is done (at once if it already is).
  void OnCompleted(std::function<void(const AssetHandle&)> callback) const;
  void Release() const;

  bool operator==(const AssetHandle& other) const { return op_ == other.op_; }
  explicit operator bool() const { return static_cast<bool>(op_); }
  const std::shared_ptr<AssetOp>& op() const { return op_; }

 private:
  std::shared_ptr<AssetOp> op_;
};
