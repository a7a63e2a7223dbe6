#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "engine/core/Scene.h"

namespace eng {

/// Progress of a scene being built, reported by its builder from 0 to 1.
class LoadProgress {
  public:
    void report(float value) { value_.store(value); }
    float value() const { return value_.load(); }

  private:
    std::atomic<float> value_{0};
};

/// A scene load in the background: poll `progress()` once a frame; `isDone()` becomes true in
/// the frame in which the new scene replaced the old one.
class AsyncLoad {
  public:
    float progress() const { return done_ ? 1.0f : progress_.value(); }
    bool isDone() const { return done_; }

  private:
    friend class SceneManager;
    LoadProgress progress_;
    std::atomic<bool> built_{false};
    bool done_ = false;
    std::unique_ptr<Scene> result_;
    std::thread worker_;
    int index_ = 0;
    int framesWaited_ = 0;
};

/// The game's scenes by index. A builder parses layouts and decodes pictures; it runs on a worker
/// thread for background loads, so it must only build its own detached tree (no hooks run there).
class SceneManager {
  public:
    using Builder = std::function<std::unique_ptr<Scene>(LoadProgress&)>;

    ~SceneManager();

    void registerScene(int index, Builder builder);
    bool hasScene(int index) const { return builders_.count(index) > 0; }

    /// Builds the scene now and makes it the current one.
    bool loadScene(int index);
    /// Builds the scene on a worker thread; it replaces the current one at the end of the frame
    /// in which it is ready.
    std::shared_ptr<AsyncLoad> loadSceneAsync(int index);

    Scene* current() const { return current_.get(); }
    int currentIndex() const { return currentIndex_; }

    /// With the fixed clock a background load ends at the end of the frame after the one that
    /// started it (the worker is waited for then), so a script sees the same frames however fast
    /// the machine is.
    void setDeterministicLoads(bool on) { deterministicLoads_ = on; }

    /// Ends the current scene and every background load (the engine is going away).
    void clear();

    /// Called by the engine at the end of every frame: swaps in a finished background load.
    void finishPendingLoads();

  private:
    void replaceWith(std::unique_ptr<Scene> next, int index);

    std::map<int, Builder> builders_;
    std::unique_ptr<Scene> current_;
    int currentIndex_ = -1;
    std::vector<std::shared_ptr<AsyncLoad>> loads_;
    bool deterministicLoads_ = false;
};

}  // namespace eng
