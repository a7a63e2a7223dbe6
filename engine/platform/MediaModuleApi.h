#pragma once

// What the engine and its media module (engine/mediamodule/, the only code that links FFmpeg)
// say to each other. The module is a shared library loaded the first time a clip or a camera
// needs it (see MediaModule), so plain C types only: it may be built apart from the game, and a
// module of another version must be told apart, never called with the wrong layout.

#include <stddef.h>
#include <stdint.h>

extern "C" {

/// Changes with anything below; a module that does not speak it is refused.
enum { ZV_MEDIA_ABI = 1 };

/// The exported function the engine looks up: the module's table if it speaks `abi`, else null.
#define ZV_MEDIA_ENTRY "zv_media_module"

/// How the colours of a picture were turned into YUV (VideoFrame::Matrix).
enum { ZV_MEDIA_BT601 = 0, ZV_MEDIA_BT709 = 1, ZV_MEDIA_FULL_RANGE = 2 };

/// What `decode` ended with.
enum { ZV_MEDIA_ENDED = 0, ZV_MEDIA_STOPPED = 1, ZV_MEDIA_FAILED = 2 };

/// The source to open.
struct ZvMediaOpen {
    const char* url;
    const char* inputFormat;              // "": guessed from the file
    int outWidth, outHeight;              // the largest picture wanted (0: the source's size)
    int requestedWidth, requestedHeight;  // asked of a camera device (0: its default)
    int loop;  // start again at the end (a file standing in for a camera)
};

/// What the source's header says, known before any picture is decoded.
struct ZvMediaHeader {
    int width, height;      // of the pictures given (0 x 0: the header does not say)
    double declaredLength;  // seconds (0: not given)
};

/// A planar YUV 4:2:0 picture of the engine's to fill: each row of a plane starts `pitches[i]`
/// bytes after the last; pitches are multiples of 64 (32 for chroma) and the buffer runs a row
/// and 64 bytes past the last plane, as vector converters write whole blocks.
struct ZvMediaPicture {
    uint8_t* planes[3];
    int pitches[3];
};

/// The engine's side, called on the decoding thread. `user` goes back as it was given.
struct ZvMediaSink {
    void* user;
    /// The header is read (once, before any picture).
    void (*header)(void* user, const ZvMediaHeader* header);
    /// A picture of `width` x `height` to fill; 0 when decoding must stop.
    int (*picture)(void* user, int width, int height, ZvMediaPicture* out);
    /// The picture last given is filled: its time from the start (seconds) and matrix. 0 when
    /// decoding must stop.
    int (*filled)(void* user, double time, int matrix);
    /// Nonzero when decoding must stop now.
    int (*stopping)(void* user);
};

/// How a decoding ended, beside its result.
struct ZvMediaOutcome {
    double length;    // ZV_MEDIA_ENDED: seconds of pictures (the last one's time plus a frame)
    char error[256];  // ZV_MEDIA_FAILED: why, for the log
};

/// The module's table.
struct ZvMediaModule {
    uint32_t abi;   // ZV_MEDIA_ABI as the module was built
    uint32_t size;  // sizeof(ZvMediaModule) as the module was built
    /// The decoding libraries and their versions, for the log.
    const char* description;
    /// Decodes the source from its start to its end (or until the sink says stop) on the calling
    /// thread; returns a ZV_MEDIA_ result and fills `outcome`.
    int (*decode)(const ZvMediaOpen* open, const ZvMediaSink* sink, ZvMediaOutcome* outcome);
};

typedef const ZvMediaModule* (*ZvMediaModuleEntry)(uint32_t abi);

/// The entry point itself, for a build that links the module into the game (no loading).
const ZvMediaModule* zv_media_module(uint32_t abi);
}
