/*
 * Builds scenes by index, either at once or on a worker thread, and makes the result the current
 * scene. A background load passes its scene through the shared load record, and the swap itself
 * waits for finishPendingLoads on the calling side. Both ways end in replaceWith, which carries
 * surviving objects across.
 */
#include "engine/core/SceneManager.h"
#include "engine/platform/DebugLog.h"

#include <SDL_log.h>

namespace eng {

SceneManager::~SceneManager() {
    clear();
}

void SceneManager::clear() {
    // Workers write into the load records through raw pointers, so they are joined before the list
    // lets go of them.
    for (auto& l : loads_)
        if (l->worker_.joinable()) l->worker_.join();
    loads_.clear();
    if (current_) current_->shutdown();
    current_.reset();
    currentIndex_ = -1;
}

void SceneManager::registerScene(int index, Builder builder) {
    builders_[index] = std::move(builder);
}

bool SceneManager::loadScene(int index) {
    auto it = builders_.find(index);
    if (it == builders_.end()) {
        DebugLog::errorf("No scene with index %d", index);
        return false;
    }
    LoadProgress progress;
    auto scene = it->second(progress);
    // A failed build leaves the current scene in place.
    if (!scene) return false;
    replaceWith(std::move(scene), index);
    return true;
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(int index) {
    auto load = std::make_shared<AsyncLoad>();
    load->index_ = index;
    auto it = builders_.find(index);
    if (it == builders_.end()) {
        DebugLog::errorf("No scene with index %d", index);
        load->done_ = true;
        return load;
    }
    Builder builder = it->second;
    AsyncLoad* raw = load.get();
    load->worker_ = std::thread([raw, builder] {
        raw->result_ = builder(raw->progress_);
        // Set after the result is stored, so whoever reads true here also sees the finished scene.
        raw->built_.store(true);
    });
    loads_.push_back(load);
    return load;
}

void SceneManager::finishPendingLoads() {
    for (auto it = loads_.begin(); it != loads_.end();) {
        auto& load = *it;
        // The fixed clock shows the loading screen for exactly one whole frame, then waits for
        // the worker at the end of the next one.
        if (deterministicLoads_ && ++load->framesWaited_ >= 2 && load->worker_.joinable())
            load->worker_.join();
        if (!load->built_.load()) {
            ++it;
            continue;
        }
        // A std::thread that is still joinable when destroyed terminates the program.
        if (load->worker_.joinable()) load->worker_.join();
        // A builder that returned null still completes the load, but the current scene stays.
        if (load->result_) replaceWith(std::move(load->result_), load->index_);
        load->done_ = true;
        it = loads_.erase(it);
    }
}

void SceneManager::replaceWith(std::unique_ptr<Scene> next, int index) {
    std::vector<std::unique_ptr<Object>> survivors;
    if (current_) {
        // Taken out before shutdown, so survivors get no OnDisable or OnDestroy, and adopted
        // before activate, which skips those already enabled.
        survivors = current_->takeSurvivors();
        current_->shutdown();
        current_.reset();
    }
    current_ = std::move(next);
    currentIndex_ = index;
    for (auto& s : survivors)
        current_->adoptSurvivor(std::move(s));
    current_->activate();
}

}  // namespace eng
