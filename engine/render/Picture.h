#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

/// A picture: its pixels, held in one form at a time. Decoded, it is a surface; once drawn, a
/// texture of the renderer (made on the main thread only) and nothing else, since a renderer
/// keeps its textures (the software renderer's are readable, so they serve as the pixels too).
/// Copies scaled to a drawn size, for the software renderer, are kept while they are drawn.
///
/// A picture of the content folder is decoded when it is first needed, not when a screen is
/// loaded, so start-up never pays for screens not yet opened; the PictureCache may release its
/// pixels when it has not been drawn for a while, and it is decoded again (in the background
/// where the host allows) when a screen shows it again. Its size and opacity stay known.
class Picture : public std::enable_shared_from_this<Picture> {
  public:
    /// A picture made in memory (already decoded); the picture owns the surface. It can never be
    /// released: its pixels exist nowhere else.
    Picture(std::string name, SDL_Surface* surface);
    /// A picture of the content folder, decoded at first use (on any thread, once at a time).
    static std::shared_ptr<Picture> fromAsset(std::string name);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    const std::string& name() const { return name_; }
    /// The size in pixels; read from the file's header when the picture was never decoded, so
    /// that laying a screen out decodes nothing. 0 when the file cannot be read.
    int width() const;
    int height() const;
    /// Every pixel fully opaque: drawn without blending when untinted (a plain copy). False
    /// until the picture was first decoded.
    bool opaque() const;

    /// Makes the pixels resident now (decoding here, or waiting for a background decode of it).
    /// False when the file cannot be decoded (logged once).
    bool decode() const;
    /// What the background loader does for a request: `decode`, or for one made at a drawn
    /// size only the copy of that size (the whole picture is not kept).
    bool decodeQueued() const;
    /// Pixels or a texture are in memory: drawing needs no decoding.
    bool resident() const;
    /// Drawing at w x h on `renderer` needs no decoding (a scaled copy of that size exists, or
    /// the pixels do, or a copy the loader made). A picture that cannot be decoded counts as ready:
    /// it draws nothing.
    bool readyAt(SDL_Renderer* renderer, int w, int h) const;
    /// Asks the background loader for the pixels unless they are resident or coming.
    void requestDecode();
    /// The same for a picture drawn at w x h on a software renderer: the loader also makes the
    /// copy of that size, so that the frame that shows the picture again only copies it into a
    /// texture (a full-screen map shrunk to a small screen took milliseconds of that frame).
    void requestDecodeAt(int w, int h);

    /// Read access to the pixels (ARGB8888) for making other pictures from this one: the
    /// surface, or the software renderer's texture locked in place. Decodes if need be; the
    /// view holds no pixels of its own. Main thread.
    class Pixels {
      public:
        ~Pixels();
        Pixels(Pixels&& other) noexcept
            : view_(other.view_), ownsView_(other.ownsView_), locked_(other.locked_) {
            other.view_ = nullptr;
            other.ownsView_ = false;
            other.locked_ = nullptr;
        }
        Pixels& operator=(Pixels&&) = delete;
        const SDL_Surface* surface() const { return view_; }
        explicit operator bool() const { return view_ != nullptr; }

      private:
        friend class Picture;
        Pixels() = default;
        SDL_Surface* view_ = nullptr;
        bool ownsView_ = false;
        SDL_Texture* locked_ = nullptr;
    };
    Pixels pixels();

    /// The texture for `renderer`, made on first use (main thread); decodes if need be.
    SDL_Texture* texture(SDL_Renderer* renderer);
    /// A texture already scaled to w x h pixels: on software renderers (a scaled, blended copy
    /// there costs far more than a plain one), and on any renderer for a picture drawn much
    /// smaller than its file (see drawnMuchSmaller). Main thread.
    SDL_Texture* textureAt(SDL_Renderer* renderer, int w, int h);
    /// Drawn at w x h, the picture covers at most half its own pixels: a copy of that size is
    /// kept instead of the whole picture.
    bool drawnMuchSmaller(int w, int h) const;

    /// How a picture is cut in nine: the borders in picture pixels (left, bottom, right, top)
    /// and the scale they are drawn at.
    struct Slices {
        std::array<int, 4> border{};
        float scale = 1;
        bool operator==(const Slices&) const = default;
    };
    /// A sliced copy for a software renderer. Most are the nine pieces put together at the drawn
    /// size (corners at their scaled size, edges stretched one way, the middle both), so that a
    /// sliced panel costs one plain copy per frame. A large panel whose stretched parts are
    /// plain (every column between the side borders alike, every row between the top and bottom
    /// ones too: a rounded card, a bubble) is a ring instead: its corners around one pixel of
    /// each edge and of the middle, which the caller stretches and fills with `middle`; the
    /// same pixels on screen for kilobytes instead of megabytes.
    struct SlicedCopy {
        SDL_Texture* texture = nullptr;
        bool ring = false;
        /// The corners' drawn size in pixels, and the middle's colour (ARGB), for a ring.
        int left = 0, bottom = 0, right = 0, top = 0;
        uint32_t middle = 0;
    };
    /// The sliced copy at w x h, made on first use. Kept among the picture's forms: every image
    /// that draws the picture so shares it, and it goes when not drawn for two seconds or with
    /// the picture. Main thread.
    SlicedCopy slicedAt(SDL_Renderer* renderer, int w, int h, const Slices& slices);
    /// That sliced copy exists already (drawing it needs no decoding).
    bool slicedReadyAt(SDL_Renderer* renderer, int w, int h, const Slices& slices) const;
    /// Destroys the textures (the renderer is going away). A picture made in memory copies its
    /// pixels back first; a picture of the content folder is decoded again when next needed.
    void releaseTextures();

    // What the PictureCache uses to hold pictures under its budget (main thread).
    /// Can be released and decoded again (it comes from a file).
    bool reloadable() const { return lazy_; }
    /// Bytes of pixels held in every form.
    size_t residentBytes() const;
    /// The frame count of the cache when it was last drawn or read.
    uint64_t lastUse() const { return lastUse_.load(std::memory_order_relaxed); }
    /// Decoded for a screen about to show (on the loading thread, say) and not drawn since.
    bool awaitingFirstDraw() const { return awaitingDraw_.load(std::memory_order_relaxed); }
    /// Drops the forms not used since `frame` (scaled copies, and the full-size pixels of a
    /// picture drawn only scaled), keeping at least one. Gives the bytes freed.
    size_t dropFormsUnusedSince(uint64_t frame);
    /// Drops every form (a picture of the content folder only). Gives the bytes freed.
    size_t release();

    /// What every live picture holds now (of the content folder or made in memory: round,
    /// sliced and drawn by code), for the memory report. Main thread.
    struct Holding {
        std::string name;
        size_t bytes = 0;
        bool reloadable = false;
    };
    static std::vector<Holding> holdings();

  private:
    explicit Picture(std::string name);
    /// Holds the pixels, every one of them opaque or not.
    void adopt(SDL_Surface* surface, bool opaque);
    void readHeader() const;
    SDL_Texture* makeTexture(SDL_Renderer* renderer, int w, int h, bool software);
    /// Decodes the file straight into a new texture of a software renderer; false (nothing
    /// changed) when that cannot be done and the picture must be decoded the usual way.
    bool decodeIntoTexture(SDL_Renderer* renderer);
    bool decodeKeeping(bool whole) const;
    void dropNative();
    void touch() const;

    std::string name_;
    bool lazy_ = false;
    // Pixels, size and flags are shared with the decoding threads (mutex_); decodeMutex_ makes
    // one decode at a time, so a background decode and a drawing one never both happen.
    mutable std::mutex mutex_;
    mutable std::mutex decodeMutex_;
    mutable SDL_Surface* surface_ = nullptr;
    mutable bool decodedOnce_ = false;
    mutable bool broken_ = false;
    mutable bool headerRead_ = false;
    mutable bool requested_ = false;
    mutable int width_ = 0, height_ = 0;
    // The drawn size the loader is asked for, and the copy it made at that size (until a
    // texture takes it, or it goes unused).
    mutable int wantW_ = 0, wantH_ = 0;
    mutable SDL_Surface* scaledAhead_ = nullptr;
    mutable bool opaque_ = false;
    // Written on the main thread only, under mutex_ (decoding threads look whether it exists).
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* textureOwner_ = nullptr;
    bool textureSoftware_ = false;
    mutable std::atomic<uint64_t> lastUse_{0};
    mutable std::atomic<bool> awaitingDraw_{false};
    mutable uint64_t nativeUse_ = 0;
    struct Scaled {
        int w = 0, h = 0;
        // Set for a sliced copy; a plain scaled copy has no border.
        Slices slices{};
        bool sliced = false;
        SDL_Texture* texture = nullptr;
        SDL_Renderer* owner = nullptr;
        uint64_t lastUse = 0;
        // The texture's own size (smaller than w x h for a ring) and a ring's pieces.
        int textureW = 0, textureH = 0;
        SlicedCopy copy{};
    };
    std::vector<Scaled> scaled_;
    Scaled* findForm(SDL_Renderer* renderer, int w, int h, const Slices* slices);
    void keepForm(Scaled form);
};

/// Pictures by asset name ("images/icons/witzapp.png"), looked for when a screen names them,
/// decoded when first needed and shared. Safe to call from the scene-loading worker thread.
///
/// The pixels of the pictures of the content folder are held under a byte budget: once per
/// second, when they take more, the pictures not drawn for the last second (those of closed
/// screens) are released, least recently drawn first, and decoded again when a screen shows them.
class PictureCache {
  public:
    static PictureCache& instance();

    /// The picture, or null (logged once per name) when its file is missing.
    std::shared_ptr<Picture> get(const std::string& name);
    bool exists(const std::string& name);
    /// Forgets every texture (the renderer is going away).
    void releaseTextures();
    void clear();

    /// Bytes the pictures of the content folder may keep when not on screen.
    void setBudget(size_t bytes) { budget_ = bytes; }
    size_t budget() const { return budget_; }
    /// Whether a picture that must be decoded again is decoded in the background (the screen
    /// waits for it, a few frames at most, without holding up the frame), or at once in the
    /// frame that draws it (the fixed clock of tests and scripts: every frame is the same on any
    /// machine).
    void setDecodeInBackground(bool on) { background_ = on; }
    bool decodeInBackground() const { return background_; }

    /// The current frame of the cache (drawing counts uses in it).
    uint64_t frame() const { return frame_.load(std::memory_order_relaxed); }
    /// A picture a drawn frame needed was not ready (it is being decoded).
    void noteMissing() { ++missing_; }
    int missingThisFrame() const { return missing_; }
    /// Called by the renderer at the start of every frame (drawn or not).
    void beginFrame();
    /// Drops unused forms and releases pictures over the budget now: those not drawn for the
    /// last `idleFrames` frames, least recently drawn first.
    void trim(uint64_t idleFrames = 30);
    /// A picture was decoded: the next frame makes room for it at once, releasing the pictures
    /// of the screen just left rather than a second later (any thread).
    void noteDecoded() { decoded_.store(true, std::memory_order_relaxed); }
    /// Bytes of pixels every picture of the cache holds now.
    size_t residentBytes();

  private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<Picture>> pictures_;
    size_t budget_ = 16u << 20;
    bool background_ = false;
    std::atomic<uint64_t> frame_{1};
    int missing_ = 0;
    std::atomic<bool> decoded_{false};
};

}  // namespace eng
